#pragma once

// A hold slot: a stack of records of one item, drawn as the front record's
// icon with the stack's size. A record put in shows its icon at full size,
// which then shrinks into place; meanwhile the slot is disabled and takes no
// mouse input.

#include "brief/item.h"

#include <vector>

class HGE;
class MyFont;

namespace gcn {
class MouseListener;
}

class ItemHold : public Item
{
public:
    static constexpr int kWidth = 126;
    static constexpr int kHeight = 66;
    static constexpr float kSettledScale = 0.54f;

    // owner: whose records the slot takes; rightColumn: the count (and a
    // shop slot's price) sit on the other side. The listener (the tab) hears
    // the slot's mouse events.
    ItemHold(int x, int y, int tooltipOffsetY, int owner, bool rightColumn, gcn::MouseListener* listener);
    ~ItemHold() override;

    // To the back of the stack.
    void put(ItemData* item) override;
    // The front record, or null.
    ItemData* take() override;
    ItemData* getItem() const override { return mStack.empty() ? nullptr : mStack.front(); }
    bool canStack(const ItemData* item) const override;
    bool isEmpty() const override { return mStack.empty(); }
    bool accepts(const ItemData* item) const override;
    bool acceptsOwner(const ItemData* item) const override;
    float getPrice() const override;

    void logic() override;
    void draw(gcn::Graphics* graphics) override;

    // Every record to the end of out, in stack order; each takes the owner
    // unless it is kNoOwner. takeAll empties the stack, copyAll does not.
    void takeAll(std::vector<ItemData*>& out, int owner);
    void copyAll(std::vector<ItemData*>& out, int owner) const;
    // Takes the record out wherever it lies in the stack (not deleted);
    // false when the slot does not hold it.
    bool remove(const ItemData* item);
    bool holds(const ItemData* item) const;
    std::size_t getCount() const { return mStack.size(); }

    // A second view of records that another slot owns clears it: the
    // destructor then leaves them alone.
    void setOwnsItems(bool owns) { mOwnsItems = owns; }
    bool isSettled() const { return mSettled; }
    float getIconScale() const { return mIconScale; }
    bool isRightColumn() const { return mRightColumn; }

protected:
    ItemHold(std::string kind, int x, int y, int tooltipOffsetY, int owner, bool rightColumn,
             gcn::MouseListener* listener);

    // The stack's size when above one, in the slot's corner.
    void drawCount(MyFont* font, int slotX, int slotY);
    void drawIcon(int slotX, int slotY);

    HGE* mHge;
    // "neuropol-10", looked up once: slots draw every frame.
    MyFont* mFont;
    std::vector<ItemData*> mStack;
    bool mRightColumn;
    float mIconScale = 1.0f;
    bool mSettled = false;
    bool mOwnsItems = true;
};

#pragma once

// The item widgets of the briefing (hold and shop slots, ship slots, the
// dragged item, the shop's drop areas) share this base: what a slot holds,
// whom it belongs to and what it lets a drop put into it.

#include <guichan/widgets/container.hpp>

#include <string>

struct ItemData;

class Item : public gcn::Container
{
public:
    // kind: "itemhold", "itemshop", "itemship", "itemdrag", "itemsell" or
    // "itembuy"; the tabs tell the slots apart by it.
    explicit Item(std::string kind);
    Item(const Item&) = delete;
    Item& operator=(const Item&) = delete;
    // Deletes the record it still holds.
    ~Item() override;

    // Takes the record over.
    virtual void put(ItemData* item);
    // Hands the record over; the slot is empty afterwards.
    virtual ItemData* take();
    virtual ItemData* getItem() const { return mItem; }
    // May the record join what the slot holds (owner and lock aside).
    virtual bool canStack(const ItemData* item) const { return true; }
    virtual bool isEmpty() const { return mItem == nullptr; }
    // May a dragged record be dropped here.
    virtual bool accepts(const ItemData* item) const { return false; }
    // The record's owner matches and the slot is free.
    virtual bool acceptsOwner(const ItemData* item) const { return false; }
    // What the slot's records are worth.
    virtual float getPrice() const;

    // 0 the player's, 1 the shop's, 2 nobody's (matches no record).
    int getOwner() const { return mOwner; }

    const std::string& getKind() const { return mKind; }

    // Set while an item flies into the slot, so that nothing else lands there.
    bool isLocked() const { return mLocked; }
    void setLocked(bool locked) { mLocked = locked; }

    // The tooltip picture opens this far left of and above the slot.
    int getTooltipOffsetX() const { return mTooltipOffsetX; }
    int getTooltipOffsetY() const { return mTooltipOffsetY; }
    void setTooltipOffsets(int x, int y)
    {
        mTooltipOffsetX = x;
        mTooltipOffsetY = y;
    }

    static constexpr int kNoOwner = 2;

protected:
    int mOwner = kNoOwner;
    std::string mKind;
    bool mLocked = false;
    int mTooltipOffsetY = 0;
    int mTooltipOffsetX = 170;
    ItemData* mItem = nullptr;
};

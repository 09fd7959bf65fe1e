#pragma once

// The item widgets of the briefing (hold and shop slots, ship slots, the
// dragged item) share this base. This is the part that the flights and the
// tooltips already rely on; the briefing fills the kinds out.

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

protected:
    std::string mKind;
    bool mLocked = false;
    int mTooltipOffsetY = 0;
    int mTooltipOffsetX = 170;
    ItemData* mItem = nullptr;
};

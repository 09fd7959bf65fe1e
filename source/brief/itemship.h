#pragma once

// A slot on the ship's picture: one fitted item of one category.

#include "brief/item.h"

class HGE;

namespace gcn {
class MouseListener;
}

class ItemShip : public Item
{
public:
    static constexpr int kSize = 226;

    ItemShip(int x, int y, int category, gcn::MouseListener* listener);
    ItemShip(int x, int y, int tooltipOffsetX, int tooltipOffsetY, int category, gcn::MouseListener* listener);
    ~ItemShip() override;

    // Only into an empty slot; a filled one leaves the record with the
    // caller.
    void put(ItemData* item) override;
    bool accepts(const ItemData* item) const override;

    void draw(gcn::Graphics* graphics) override;

    int getCategory() const { return mCategory; }

private:
    HGE* mHge;
    int mCategory;
};

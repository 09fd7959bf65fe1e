#pragma once

// A slot of the shop tab (stock or hold view): a hold slot that also shows
// the front record's price once its icon has settled.

#include "brief/itemhold.h"

class ItemShop : public ItemHold
{
public:
    // owner 0: the player's records, tooltip to the right; owner 1: the
    // shop's, tooltip to the left.
    ItemShop(int x, int y, int tooltipOffsetY, int owner, bool rightColumn, gcn::MouseListener* listener);

    void draw(gcn::Graphics* graphics) override;
};

#pragma once

// The widget that carries an item under the mouse or in flight back to a
// slot. The briefing adds the dragging itself (following the mouse, the
// growing icon); this is what the flights need.

#include "brief/item.h"

class ItemDrag : public Item
{
public:
    static constexpr int kSize = 226;

    // Empty and hidden.
    ItemDrag();

    // Shows the widget with the record.
    void put(ItemData* item) override;
    // Hands the record over and hides the widget.
    ItemData* take() override;

    // While set the widget flies on its own and does not follow the mouse.
    bool isFlying() const { return mFlying; }
    void setFlying(bool flying) { mFlying = flying; }

private:
    bool mFlying = false;
};

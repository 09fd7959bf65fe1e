#pragma once

// The widget that carries an item under the mouse or in flight back to a
// slot. Picked up, its picture grows from the hold's icon size to full size
// while it follows the mouse.

#include "brief/item.h"

class HGE;

class ItemDrag : public Item
{
public:
    static constexpr int kSize = 226;
    // The icon size of a hold slot, where a picked-up item starts.
    static constexpr float kSmallScale = 0.54f;

    // Empty and hidden.
    ItemDrag();
    ~ItemDrag() override;

    // Shows the widget with the record.
    void put(ItemData* item) override;
    // Hands the record over, hides the widget and shrinks the picture back
    // to the hold's size.
    ItemData* take() override;

    void logic() override;
    void draw(gcn::Graphics* graphics) override;

    // While set the widget flies on its own and does not follow the mouse.
    bool isFlying() const { return mFlying; }
    void setFlying(bool flying) { mFlying = flying; }

    // The slot a carried record was picked up from.
    Item* getHome() const { return mHome; }
    void setHome(Item* home) { mHome = home; }

    float getScale() const { return mScale; }
    void setScale(float scale) { mScale = scale; }
    // Where in the slot it was grabbed, from the slot's centre: the picture's
    // centre stays under that point.
    void setGrab(int dx, int dy)
    {
        mDx = dx;
        mDy = dy;
    }

private:
    HGE* mHge;
    Item* mHome = nullptr;
    int mDx = 0;
    int mDy = 0;
    float mScale = kSmallScale;
    bool mFlying = false;
};

/*
 * Runs the closing flight: the constructor takes start and scale from the slot's record, and
 * update shrinks, fades and moves the picture until one of the three ends it.
 */
#include "appearance/tooltipitemholdhide.h"

#include "brief/item.h"
#include "brief/itemdata.h"

namespace {

constexpr float kAlphaRate = 550.0f;

}  // namespace

ToolTipItemHoldHide::ToolTipItemHoldHide(Item* slot) : ToolTipFlight(slot)
{
    int x = 0;
    int y = 0;
    slot->getAbsolutePosition(x, y);
    const float centreX = static_cast<float>(x + slot->getWidth() / 2);
    const float centreY = static_cast<float>(y + slot->getHeight() / 2);
    if (const ItemData* record = item()) {
        setCourse(static_cast<float>(record->x), static_cast<float>(record->y), centreX, centreY);
        mScale = record->tooltipScale;
    } else {
        // Without an item the distance is 0, so isFinished is true at once.
        setCourse(centreX, centreY, centreX, centreY);
    }
    mAlpha = 255.0f;
    mAlphaRate = kAlphaRate;
}

void ToolTipItemHoldHide::update(float dt)
{
    if (mScale > 0.0f) {
        mScale -= mScaleRate * dt;
        if (mScale < 0.0f) {
            mScale = 0.0f;
            // kLanded, 2, lies below kArrived, 3, so isMoving turns false and isFinished true.
            // From scale 1 this comes after 0.34 s, before the fade's 0.46 s.
            mRemaining = kLanded;
        }
    }
    if (mAlpha > 0.0f) {
        mAlpha -= mAlphaRate * dt;
        if (mAlpha < 0.0f) {
            mAlpha = 0.0f;
            mRemaining = kLanded;
        }
    }
    if (isMoving()) {
        move(dt);
    }
}

bool ToolTipItemHoldHide::isFinished()
{
    return mRemaining <= kArrived || mRemaining >= mPrevious;
}

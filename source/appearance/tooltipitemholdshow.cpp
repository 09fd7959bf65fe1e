#include "appearance/tooltipitemholdshow.h"

#include "brief/item.h"
#include "brief/itemdata.h"

#include <algorithm>

namespace {

constexpr float kAlphaRate = 950.0f;

}  // namespace

ToolTipItemHoldShow::ToolTipItemHoldShow(Item* slot) : ToolTipFlight(slot)
{
    // From the slot's centre on the screen to its tooltip place.
    int x = 0;
    int y = 0;
    slot->getAbsolutePosition(x, y);
    setCourse(static_cast<float>(x + slot->getWidth() / 2), static_cast<float>(y + slot->getHeight() / 2),
              static_cast<float>(x - slot->getTooltipOffsetX()),
              static_cast<float>(y - slot->getTooltipOffsetY()));
    mAlphaRate = kAlphaRate;
}

void ToolTipItemHoldShow::update(float dt)
{
    if (mScale < 1.0f) {
        mScale += mScaleRate * dt;
        if (mScale > 1.0f) {
            // Fully grown: the picture stays where it is.
            mScale = 1.0f;
            mRemaining = kLanded;
        }
    }
    if (mAlpha < 255.0f) {
        mAlpha = std::min(mAlpha + mAlphaRate * dt, 255.0f);
    }
    if (!isMoving()) {
        return;
    }
    move(dt);
    if (ItemData* record = item()) {
        // The closing tooltip starts from here.
        record->x = static_cast<int>(mX);
        record->y = static_cast<int>(mY);
        record->tooltipScale = mScale;
    }
}

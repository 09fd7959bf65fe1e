/*
 * Limits a position in place against the screen and the ship's size, both taken at call time, and
 * adds the side offsets only while the drone property reads "war".
 */
#include "level/shiplimits.h"

#include "helper/property.h"
#include "screen.h"

#include <algorithm>

ShipLimits::ShipLimits()
    : mUserWidth(Property::getFloatRef("user-width")),
      mUserHeight(Property::getFloatRef("user-height")),
      mOffsetLeft(Property::getFloatRef("offset-left")),
      mOffsetRight(Property::getFloatRef("offset-right")),
      mDrone(Property::getStringRef("drone"))
{
}

bool ShipLimits::warDrones() const
{
    return mDrone == "war";
}

void ShipLimits::clampRight(float& x) const
{
    x = std::min(x, static_cast<float>(Screen::width) - mUserWidth);
}

void ShipLimits::clamp(float& x, float& y) const
{
    const float limit = static_cast<float>(Screen::width) - mUserWidth;
    if (warDrones()) {
        x = std::min(x, limit - mOffsetRight);
        // Applied last, so the left offset wins if the two bounds cross. Without war drones x gets
        // no lower bound.
        x = std::max(x, mOffsetLeft);
    } else {
        x = std::min(x, limit);
    }
    if (y + mUserHeight > static_cast<float>(Screen::height))
        y = static_cast<float>(Screen::height) - mUserHeight;
}

#pragma once

#include <string>

// Where the player ship's top-left corner may stand: inside the screen less
// the ship's size, and, while the war drones fly beside it, far enough from
// both edges to leave them room. The ship and its banking turns clamp every
// pass, so the property values are found once and read through references.
class ShipLimits
{
public:
    ShipLimits();

    // Limits the position as the ship does when it follows the pointer.
    void clamp(float& x, float& y) const;
    // Only the right edge, without the drones' room.
    void clampRight(float& x) const;
    bool warDrones() const;

    float userWidth() const { return mUserWidth; }
    float userHeight() const { return mUserHeight; }
    float offsetLeft() const { return mOffsetLeft; }
    float offsetRight() const { return mOffsetRight; }

private:
    const float& mUserWidth;
    const float& mUserHeight;
    const float& mOffsetLeft;
    const float& mOffsetRight;
    const std::string& mDrone;
};

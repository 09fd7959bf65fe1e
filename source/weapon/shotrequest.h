#pragma once

class WeaponDescription;

// What a shooter hands to the weapon creator, and what a shot made by the
// object factory receives in init. The per-shot copy handed to init carries
// the barrel's angle instead of the shooter's heading.
struct ShotRequest
{
    // What to fire; not owned.
    WeaponDescription* mDescription = nullptr;
    // Turns each barrel offset about (x, y) by the barrel's angle.
    bool mRotate = true;
    // The shooter's reference point.
    float mX = 0.0f;
    float mY = 0.0f;
    // The shooter's heading in degrees.
    float mAngle = 0.0f;
    // Subtracted from (x, y) before a barrel offset is added.
    float mOffsetX = 0.0f;
    float mOffsetY = 0.0f;
};

/*
 * Reuses the base laser's flight and hit handling, changing only sprite, kind, speed and damage.
 */
#include "weapon/dronelaser.h"

DroneLaser::DroneLaser(float x, float y, float angle) : Laser01(x, y, angle)
{
    useSprite("drone-laser");
    mKind = kDroneLaser;
    mSpeed = 1700.0f;
    mDamage = 0.5f;
}

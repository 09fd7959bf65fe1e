/*
 * Relies on Vulcan01 for the whole flight and replaces just the sprite and the kind.
 */
#include "weapon/laser01.h"

Laser01::Laser01(float x, float y, float angle) : Vulcan01(x, y, angle)
{
    useSprite("weapon-laser-01");
    mKind = kLaser01;
}

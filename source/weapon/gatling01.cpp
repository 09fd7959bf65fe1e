/*
 * Replaces only the sprite and kind of the base bullet; flight and hits stay inherited.
 */
#include "weapon/gatling01.h"

Gatling01::Gatling01(std::string_view spriteName, float x, float y, float angle) : Vulcan01(x, y, angle)
{
    useSprite(spriteName);
    mKind = kGatling;
}

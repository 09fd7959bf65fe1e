/*
 * Sets up a shot whose trail is its whole body, with a fixed size since it has no sprite.
 */
#include "weapon/shot2.h"

Shot2::Shot2(std::string_view particleName, float x, float y, float angle)
    : Shot1(x, y, angle)
{
    mSprite = nullptr;
    mWidth = 10.0f;
    mHeight = 10.0f;
    takeTrail(particleName, true);
    mExplosion.reset("weapon-explosion");
    mKind = kShot2;
}

void Shot2::render()
{
    Gauss02::render();
}

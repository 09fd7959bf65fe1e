/*
 * Spins a shared sprite about its centre at a fixed place, with update advancing the angle that
 * render converts to radians.
 */
#include "level/rotateplanet.h"

#include "helper/utilsgeometry.h"
#include "hge/hgesprite.h"
#include "level/backdrop.h"

RotatePlanet::RotatePlanet(hgeSprite* sprite, float x, float y, float turnRate)
    : mSprite(sprite)
    , mTurnRate(turnRate)
{
    Backdrop::takeTextureSize(*this, *sprite);
    mSprite->SetHotSpot(mWidth / 2.0f, mHeight / 2.0f);
    mX = x;
    mY = y;
}

void RotatePlanet::update(float dt)
{
    mRotation += mTurnRate * dt;
    // The excess is dropped: 361.5 becomes 0, not 1.5.
    if (mRotation > 360.0f)
        mRotation = 0.0f;
}

void RotatePlanet::render()
{
    mSprite->RenderEx(mX, mY, Utils::toRadians(mRotation), 1.0f);
}

/*
 * Moves a planet along a fixed heading while its picture spins by a separate angle, and marks it
 * dead below the screen.
 */
#include "level/planet.h"

#include "helper/utilsgeometry.h"
#include "hge/hgesprite.h"
#include "level/backdrop.h"
#include "resourcemanager.h"

#include <cmath>

Planet::Planet(const std::string& spriteName, float x, float y, float speed, float turnRate)
    : mSprite(ResourceManager::instance()->getSprite(spriteName, false, true))
    , mTurnRate(turnRate)
{
    Backdrop::takeTextureSize(*this, *mSprite);
    mSprite->SetHotSpot(mWidth / 2.0f, mHeight / 2.0f);
    mX = x;
    mY = y;
    mSpeed = speed;
    // The heading, not the spin: screen y grows downwards, so 90 degrees moves it straight down.
    mAngle = 90.0f;
}

void Planet::update(float dt)
{
    const float heading = Utils::toRadians(mAngle);
    mX += std::cos(heading) * mSpeed * dt;
    mY += std::sin(heading) * mSpeed * dt;
    mSpinAngle = Utils::normalizeAngle(mSpinAngle - mTurnRate * dt);
}

void Planet::process()
{
    // mY is the centre: at height 200 on a screen 600 high, it dies once mY exceeds 700.
    if (mY - mHeight / 2.0f > Backdrop::screenHeight())
        mDead = true;
}

void Planet::render()
{
    mSprite->RenderEx(mX, mY, Utils::toRadians(mSpinAngle), 1.0f);
}

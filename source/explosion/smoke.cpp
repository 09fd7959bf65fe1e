/*
 * Fades and grows one puff: update changes the numbers, and process puts the new alpha into the
 * sprite.
 */
#include "explosion/smoke.h"

#include "explosion/alphacolour.h"

Smoke::Smoke(float x, float y, float scale)
    : AbstractDebris(x, y, 0.0f)
    , mSprite(Debris::sharedSprite(kSprite))
{
    mScale = scale;
    mSprite.SetHotSpot(64.0f, 64.0f);
}

void Smoke::update(float dt)
{
    // At the default values, 180 / 120 gives a life of 1.5 seconds.
    mAlpha -= mFade * dt;
    if (mAlpha < 0.0f)
        mAlpha = 0.0f;
    mScale += mGrowth * dt;
}

void Smoke::render()
{
    mSprite.RenderEx(mX, mY, 0.0f, mScale);
}

void Smoke::process()
{
    mSprite.SetColor(Debris::whiteWithAlpha(mAlpha));
}

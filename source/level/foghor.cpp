/*
 * Draws a haze moving left as two copies 1024 pixels apart; starting again at 0 after a full width
 * hardly shows, as the second copy has just arrived there.
 */
#include "level/foghor.h"

#include "hge/hgesprite.h"

namespace {

// The width of the haze picture.
constexpr float kFogWidth = 1024.0f;

}  // namespace

FogHor::FogHor(hgeSprite* sprite, float x, float y, float speed)
    : mSprite(sprite)
{
    mX = x;
    mY = y;
    mSpeed = speed;
}

void FogHor::update(float dt)
{
    mX -= mSpeed * dt;
    if (mX < -kFogWidth)
        mX = 0.0f;
}

void FogHor::render()
{
    mSprite->RenderEx(mX, mY, 0.0f, 1.0f);
    mSprite->RenderEx(mX + kFogWidth, mY, 0.0f, 1.0f);
}

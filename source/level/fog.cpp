#include "level/fog.h"

#include "hge/hgesprite.h"

namespace {

// The height of the haze picture.
constexpr float kFogHeight = 1024.0f;

}  // namespace

Fog::Fog(hgeSprite* sprite, float x, float y, float speed)
    : mSprite(sprite)
{
    mX = x;
    mY = y;
    mSpeed = speed;
}

void Fog::update(float dt)
{
    mFraction += mSpeed * dt;
    // At most one pixel per frame; what is left waits for the next frames.
    if (mFraction >= 1.0f) {
        mFraction -= 1.0f;
        mY += 1.0f;
    }
    if (mY > kFogHeight)
        mY = 0.0f;
}

void Fog::render()
{
    if (!mSprite)
        return;
    mSprite->RenderEx(mX, mY, 0.0f, 1.0f);
    mSprite->RenderEx(mX, mY - kFogHeight, 0.0f, 1.0f);
}

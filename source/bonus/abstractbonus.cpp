/*
 * Sets up a bonus's picture, size and random value and runs its rise through popUp, which is also
 * needed on later frames to keep the pickup rectangle on the bonus.
 */
#include "bonus/abstractbonus.h"

#include "hge/hgeanim.h"
#include "resourcemanager.h"

#include <hge.h>

#include <algorithm>

namespace {

constexpr float kRiseSpeed = 500.0f;
constexpr float kRiseEnd = 20.0f;

}  // namespace

AbstractBonus::AbstractBonus(const std::string& name, float x, float y)
    : mAnimation(ResourceManager::instance()->getAnimation(name, true, true)),
      mValue(mHge->Random_Int(1, 5))
{
    mName = name;
    mAnimation->Play();
    const HTEXTURE texture = mAnimation->GetTexture();
    // The frames are taken to lie in one row: a texture 256 wide with 8 frames gives 32. The max
    // keeps a count of 0 from dividing.
    mWidth = static_cast<float>(mHge->Texture_GetWidth(texture, true) / std::max(1, mAnimation->GetFrames()));
    mHeight = static_cast<float>(mHge->Texture_GetHeight(texture, true));
    mAnimation->SetHotSpot(mWidth / 2.0f, mHeight / 2.0f);
    setPosition(x, y);
    mAngle = 270.0f;
    mSpeed = kRiseSpeed;
    mRect.Set(x, y, x + mWidth, y + mHeight);
}

AbstractBonus::~AbstractBonus() = default;

bool AbstractBonus::popUp(float dt)
{
    mRect.Set(mX - mWidth / 2.0f, mY - mHeight / 2.0f, mX + mWidth / 2.0f, mY + mHeight / 2.0f);
    // From 120 down to 20 the speed falls from 500 to about 83 px/s; without this cut the rise
    // would only creep towards its end.
    if (mRise < kRiseEnd)
        return false;
    mY -= mSpeed * dt;
    mPreviousRise = mRise;
    mRise -= mSpeed * dt;
    // 500 px/s at the start, slower as the rise is used up.
    mSpeed = mRise * 125.0f / 30.0f;
    return true;
}

/*
 * Sinks one cloud sprite down the screen and reuses the same object for the next cloud. The
 * constructor draws the first speed, place and look; update moves the cloud and redraws all but
 * the speed once it has passed the bottom. process then puts the current alpha into the sprite,
 * which render draws about its centre.
 */
#include "level/mist.h"

#include "helper/utilsgeometry.h"
#include "hge/hgesprite.h"
#include "level/backdrop.h"
#include "resourcemanager.h"

#include <algorithm>

Mist::Mist(const std::string& spriteName, float lowestSpeed, float highestSpeed)
    : Fog(nullptr, 0.0f, 0.0f, 0.0f)
    , mCopy(ResourceManager::instance()->getSprite(spriteName, true, true))
    , mLowestSpeed(lowestSpeed)
    , mHighestSpeed(highestSpeed)
{
    Backdrop::takeTextureSize(*this, *mCopy);
    mSpeed = mHge->Random_Float(mLowestSpeed, mHighestSpeed);
    mAngle = mHge->Random_Float(0.0f, 360.0f);
    mScale = mHge->Random_Float(mLowestScale, mHighestScale);
    mAlpha = mHge->Random_Float(mLowestAlpha, mHighestAlpha);
    mCopy->SetHotSpot(mWidth / 2.0f, mHeight / 2.0f);
    mX = mHge->Random_Float(mWidth / 2.0f, Backdrop::screenWidth() - mWidth / 2.0f);
    mY = mHge->Random_Float(0.0f, Backdrop::screenHeight());
}

Mist::~Mist() = default;

void Mist::setScaleRange(float lowest, float highest)
{
    mLowestScale = lowest;
    mHighestScale = highest;
    mScale = mHge->Random_Float(lowest, highest);
}

void Mist::setAlphaRange(float lowest, float highest)
{
    mLowestAlpha = lowest;
    mHighestAlpha = highest;
    mAlpha = mHge->Random_Float(lowest, highest);
}

void Mist::update(float dt)
{
    mY += mSpeed * dt;
    const float half = std::max(mWidth, mHeight) / 2.0f;
    if (mY - half * mScale <= Backdrop::screenHeight())
        return;
    // Back above the screen as a new cloud.
    mScale = mHge->Random_Float(mLowestScale, mHighestScale);
    mY = -(half * mScale);
    // Without ranges the scaled half size keeps the cloud off both edges, with 80 more on the
    // left.
    if (mRanges.empty())
        mX = mHge->Random_Float(half * mScale + 80.0f, Backdrop::screenWidth() - half * mScale);
    else
        mX = mRanges.pick(mHge);
    mAngle = mHge->Random_Float(0.0f, 360.0f);
    mAlpha = mHge->Random_Float(mLowestAlpha, mHighestAlpha);
}

void Mist::process()
{
    mCopy->SetColor(Backdrop::whiteWithAlpha(mAlpha));
}

void Mist::render()
{
    mCopy->RenderEx(mX, mY, Utils::toRadians(mAngle), mScale);
}

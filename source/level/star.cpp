/*
 * Moves a star along its heading and brings it back above the screen after it has dropped out
 * below. update either runs down the delay or moves the star, process does the return and restarts
 * the delay, and render leaves a waiting star out.
 */
#include "level/star.h"

#include "helper/utilsgeometry.h"
#include "hge/hgesprite.h"
#include "level/backdrop.h"

#include <cmath>

Star::Star(hgeSprite* sprite, float x, float y, float speed, float heading, float delay, float interval)
    : mSprite(sprite)
    , mDelay(delay)
    , mInterval(interval)
{
    mX = x;
    mY = y;
    mSpeed = speed;
    mAngle = Utils::normalizeAngle(heading);
    Backdrop::takeTextureSize(*this, *sprite);
    mSprite->SetHotSpot(mWidth / 2.0f, mHeight / 2.0f);
    mSpin = mHge->Random_Float(1.0f, 2.0f);
}

void Star::update(float dt)
{
    if (mDelay > 0.0f) {
        mDelay -= dt;
    } else {
        const float heading = Utils::toRadians(mAngle);
        mX += std::cos(heading) * mSpeed * dt;
        mY += std::sin(heading) * mSpeed * dt;
    }
    // It keeps turning while it waits.
    mSpinAngle = Utils::normalizeAngle(mSpinAngle + mSpin * dt);
}

void Star::render()
{
    if (mDelay > 0.0f)
        return;
    mSprite->RenderEx(mX, mY, Utils::toRadians(mSpinAngle), mScale);
}

void Star::process()
{
    if (mY - mHeight / 2.0f <= Backdrop::screenHeight())
        return;
    mDelay = mInterval;
    mY = -mHeight / 2.0f;
    const float width = Backdrop::screenWidth();
    // Only straight stars use the allowed ranges. A slanted star never becomes straight, since
    // both ranges of new angles leave out 90.
    if (mAngle == 90.0f) {
        mX = mRanges.empty() ? mHge->Random_Float(mWidth / 2.0f, width - mWidth / 2.0f) : mRanges.pick(mHge);
        return;
    }
    // A slanted star comes back on the side it falls away from.
    const float b = width - mWidth / 2.0f;
    if (mHge->Random_Int(0, 1) == 1) {
        // On a screen 1024 wide a star of width 64 gives b = 992, so it returns between about 661
        // and 992. Angles above 90 have a negative cosine and carry it left.
        mX = mHge->Random_Float(2.0f * b / 3.0f, b);
        mAngle = mHge->Random_Float(91.0f, 135.0f);
    } else {
        mX = mHge->Random_Float(0.0f, b / 3.0f);
        mAngle = mHge->Random_Float(45.0f, 85.0f);
    }
}

/*
 * Drops an animated star down the screen; update moves it once the delay has run out, and process
 * returns it to the top at a random x.
 */
#include "level/staranim.h"

#include "hge/hgeanim.h"
#include "level/backdrop.h"
#include "resourcemanager.h"

StarAnim::StarAnim(float x, float y, float delay, float interval, float speed, float width,
                   const std::string& animationName)
    : mDelay(delay)
    , mInterval(interval)
    , mAnimation(ResourceManager::instance()->getAnimation(animationName, true, true))
{
    mX = x;
    mY = y;
    mSpeed = speed;
    mAngle = 90.0f;
    mWidth = width;
    mHeight = width;
    mAnimation->SetHotSpot(width / 2.0f, width / 2.0f);
    mAnimation->Play();
}

StarAnim::~StarAnim() = default;

void StarAnim::update(float dt)
{
    // The animation stands still too while the star waits.
    if (mDelay > 0.0f) {
        mDelay -= dt;
        return;
    }
    mY += mSpeed * dt;
    mAnimation->Update(dt);
}

void StarAnim::render()
{
    mAnimation->RenderEx(mX, mY, 0.0f, mScale);
}

void StarAnim::process()
{
    if (mY - mHeight / 2.0f * mScale <= Backdrop::screenHeight())
        return;
    // render draws the star even while it waits, so it has to wait out of sight: at scale 1 a star
    // of size 50 is centred at -50 and its lower edge is at -25.
    mY = -mHeight;
    mDelay = mInterval;
    mX = mHge->Random_Float(30.0f, Backdrop::screenWidth() - mWidth / 2.0f * mScale);
}

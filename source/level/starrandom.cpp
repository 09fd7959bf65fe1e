/*
 * Runs a star through repeated cycles, each a queue of three appearances. update advances the
 * front appearance, and process applies it, moves to the next one and, once the queue is spent and
 * the delay is over, picks a place and starts the next cycle. Subclasses change the cycle through
 * startCycle and onAppearanceFinished.
 */
#include "level/starrandom.h"

#include "helper/utilsgeometry.h"
#include "hge/hgeanim.h"
#include "level/backdrop.h"
#include "resourcemanager.h"

namespace {

// Seconds a random star shines between fading in and out.
constexpr float kShineTime = 15.0f;

}  // namespace

StarRandom::StarRandom(float delay, float interval, float speed, float width, const std::string& animationName)
    : mAnimation(ResourceManager::instance()->getAnimation(animationName, true, true))
    , mDelay(delay)
    , mInterval(interval)
{
    mSpeed = speed;
    mAngle = 90.0f;
    mWidth = width;
    mHeight = width;
    mScale = 0.0f;
    mAnimation->SetHotSpot(mAnimation->GetWidth() / 2.0f, mAnimation->GetHeight() / 2.0f);
    mAnimation->Play();
}

StarRandom::~StarRandom() = default;

void StarRandom::placeAnew()
{
    // The margins follow the current scale. At scale 0 they vanish, leaving x from 50 to the
    // screen width and y from 0 to 420.
    const float halfWidth = mWidth / 2.0f * mScale;
    mX = mHge->Random_Float(halfWidth + 50.0f, Backdrop::screenWidth() - halfWidth);
    mY = mHge->Random_Float(mHeight / 2.0f * mScale, 420.0f);
}

void StarRandom::setQueue(Appearance* first, Appearance* second, Appearance* third)
{
    mQueue = {first, second, third};
    mFront = 0;
    mCount = 3;
}

void StarRandom::startCycle()
{
    // emplace destroys the previous cycle's appearances, which the queue still points to, so this
    // may run only when the queue is spent, as process makes sure.
    mIncrease.emplace(*this);
    mShine.emplace(kShineTime);
    mDecrease.emplace(*this, mScale, 0.0f, 0.0f);
    setQueue(&*mIncrease, &*mShine, &*mDecrease);
}

void StarRandom::update(float dt)
{
    if (mDelay >= 0.0f)
        mDelay -= dt;
    if (running()) {
        mY += mSpeed * dt;
        mQueue[mFront]->update(dt);
    }
    mAnimation->Update(dt);
}

void StarRandom::process()
{
    if (running()) {
        Appearance& front = *mQueue[mFront];
        front.apply();
        if (front.isFinished()) {
            // Called before mFront moves on, so the finished appearance is still the current one
            // here.
            onAppearanceFinished(front);
            ++mFront;
            if (running())
                mQueue[mFront]->start();
            else
                mDelay = mInterval;
        }
    }
    if (mDelay <= 0.0f && !running()) {
        placeAnew();
        startCycle();
    }
}

void StarRandom::render()
{
    if (mDelay > 0.0f || !running())
        return;
    mAnimation->RenderEx(mX, mY, Utils::toRadians(mAngle), mScale);
}

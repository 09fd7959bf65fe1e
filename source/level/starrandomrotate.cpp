/*
 * Replaces the base cycle with a spinning one and freezes the star completely while it waits.
 */
#include "level/starrandomrotate.h"

#include "hge/hgeanim.h"

namespace {

constexpr float kTurnRate = 50.0f;
constexpr float kGrowRate = 3.0f;
constexpr float kShineTime = 4.0f;
constexpr float kShrinkRate = 1.5f;

}  // namespace

StarRandomRotate::StarRandomRotate(float delay, float interval, float speed, float width,
                                   const std::string& animationName)
    : StarRandom(delay, interval, speed, width, animationName)
{
    placeAnew();
    // Replaces the hot spot that the base constructor took from the animation's own size.
    mAnimation->SetHotSpot(width / 2.0f, width / 2.0f);
    mAngle = 90.0f;
}

void StarRandomRotate::update(float dt)
{
    // Nothing moves while it waits.
    if (mDelay >= 0.0f) {
        // Once this falls below zero the base update takes over and leaves the delay alone until
        // process sets it again.
        mDelay -= dt;
        return;
    }
    StarRandom::update(dt);
}

void StarRandomRotate::startCycle()
{
    mScaleUp.emplace(*this, mCycleScale, kGrowRate, kTurnRate);
    mExecution.emplace(*this, kShineTime, kTurnRate);
    mDecrease.emplace(*this, mScale, kTurnRate, kShrinkRate);
    setQueue(&*mScaleUp, &*mExecution, &*mDecrease);
}

void StarRandomRotate::onAppearanceFinished(Appearance& finished)
{
    // The shrinking appearance is last in the queue, so the colour and place are reset once per
    // cycle, after the fade.
    if (&finished != &*mDecrease)
        return;
    mAnimation->SetColor(0xFFFFFFFFu);
    placeAnew();
}

/*
 * Advances the bullet's flight and a spin angle together in update; render only converts that
 * angle, so drawing never turns the sprite further.
 */
#include "weapon/gauss01.h"

#include "helper/utilsgeometry.h"

namespace {

constexpr float kSpinRate = 750.0f;

}  // namespace

Gauss01::Gauss01(float x, float y, float angle) : Vulcan01(x, y, angle)
{
    useSprite("weapon-gauss-01");
    mKind = kGauss01;
}

void Gauss01::spin(float rate, float dt)
{
    // A negative angle acts as a switch: it is never raised here, so the sprite stays still.
    if (mSpin < 0.0f)
        return;
    mSpin += rate * dt;
    // The overshoot is dropped: from 359 degrees a step of 0.016 s adds 12, and the angle restarts
    // at 0, not 11.
    if (mSpin > 360.0f)
        mSpin = 0.0f;
}

void Gauss01::update(float dt)
{
    // Modifiers are committed and applied by the process step only.
    flightStep(dt);
    if (isFinished())
        mDead = true;
    spin(kSpinRate, dt);
    if (mExplode)
        mExplosion.update(dt);
}

void Gauss01::render()
{
    drawSprite(Utils::toRadians(mSpin), 1.0f);
}

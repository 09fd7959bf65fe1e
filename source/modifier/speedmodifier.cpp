/*
 * Ramps the speed of an entity or, when there is none, of an animation until it reaches a target
 * value. The base class lends only the target and the direction. Its own speed and limits are set
 * to 0 and play no part, as the end is tested against mTargetValue.
 */
#include "modifier/speedmodifier.h"

#include "entity/abstractentity.h"
#include "hge/hgeanim.h"
#include "modifier/modifiernames.h"

SpeedModifier::SpeedModifier(AbstractEntity* target, float rate, int direction,
                             float targetValue)
    : ScaleModifier(NoStart{}, direction, target, 0.0f, 0.0f, 0.0f)
    , mRate(rate)
    , mTargetValue(targetValue)
{
}

SpeedModifier::SpeedModifier(hgeAnimation* animation, float rate, int direction,
                             float targetValue)
    : ScaleModifier(NoStart{}, direction, nullptr, 0.0f, 0.0f, 0.0f)
    , mRate(rate)
    , mAnimation(animation)
    , mTargetValue(targetValue)
{
}

float SpeedModifier::current() const
{
    // Needs the entity or the animation to be set; update and isFinished check that before they
    // call.
    if (mTarget) {
        return mTarget->mSpeed;
    }
    return mAnimation->GetSpeed();
}

void SpeedModifier::update(float dt)
{
    if (!mTarget && !mAnimation) {
        return;
    }
    const float value = current() + mRate * dt * static_cast<float>(mDirection);
    if (mTarget) {
        mTarget->setSpeed(value);
    } else {
        mAnimation->SetSpeed(value);
    }
}

bool SpeedModifier::isFinished()
{
    // With neither set there is nothing to wait for, so the modifier reports and ends at once. A
    // speed that has gone past the target value is kept, not clamped.
    if (mTarget || mAnimation) {
        const float value = current();
        const bool reached = mDirection == 1 ? value >= mTargetValue : value <= mTargetValue;
        if (!reached) {
            return false;
        }
    }
    reportPlain(ModifierNames::modifier());
    return true;
}

/*
 * Moves the target's scale at a constant rate towards the limit that lies in its direction, and
 * pulls it back onto that limit before reporting the end.
 */
#include "modifier/scalemodifier.h"

#include "entity/abstractentity.h"
#include "modifier/modifiernames.h"

ScaleModifier::ScaleModifier(NoStart, int direction, AbstractEntity* target, float speed,
                             float minimum, float maximum)
    : mDirection(direction)
    , mTarget(target)
    , mSpeed(speed)
    , mMinimum(minimum)
    , mMaximum(maximum)
{
}

ScaleModifier::ScaleModifier(int direction, AbstractEntity* target, float speed, float minimum,
                             float maximum)
    : ScaleModifier(NoStart{}, direction, target, speed, minimum, maximum)
{
    mTarget->setScale(startValue());
}

void ScaleModifier::update(float dt)
{
    mTarget->setScale(mTarget->mScale + mSpeed * dt * static_cast<float>(mDirection));
}

bool ScaleModifier::isFinished()
{
    const float scale = mTarget->mScale;
    if (!reachedLimit(scale)) {
        return false;
    }
    // One step can overshoot: with maximum 1, speed 2 and dt 0.1, a scale of 0.9 goes to 1.1 and
    // is set back to 1. This comes before the report so that handlers find the target at its
    // limit.
    if (mDirection == 1 && scale > mMaximum) {
        mTarget->setScale(mMaximum);
    } else if (mDirection != 1 && scale < mMinimum) {
        mTarget->setScale(mMinimum);
    }
    reportArgs(ModifierNames::modifier());
    return true;
}

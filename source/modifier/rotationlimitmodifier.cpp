/*
 * Turns the target one way until the swing size is passed, then flips the direction and counts a
 * swing; the report comes from update, at the swing that reaches the count.
 */
#include "modifier/rotationlimitmodifier.h"

#include "modifier/modifiernames.h"

RotationLimitModifier::RotationLimitModifier(AbstractEntity* target, float degreesPerSecond,
                                             float swingDegrees)
    : RotationModifier(target, degreesPerSecond, -1.0f, 1)
    , mSwingSize(swingDegrees)
{
    mTypeName = "rotationlimitmodifier";
}

void RotationLimitModifier::update(float dt)
{
    const float step = dt * mDegreesPerSecond;
    turn(step);
    mAccumulated += step;
    // The test is strict and the excess is dropped: at 9 degrees a step, a swing of 30 ends after
    // the fourth step, at 36.
    if (mAccumulated > mSwingSize) {
        ++mSwingsDone;
        mAccumulated = 0.0f;
        mDirection = -mDirection;
        if (mSwingsDone == mSwingCount) {
            reportPlain(ModifierNames::rotationLimitModifier());
        }
    }
}

bool RotationLimitModifier::isFinished()
{
    return mSwingCount >= 0 && mSwingsDone >= mSwingCount;
}

void RotationLimitModifier::restart()
{
    mSwingsDone = 0;
    mAccumulated = 0.0f;
}

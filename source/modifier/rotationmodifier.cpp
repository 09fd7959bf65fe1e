/*
 * Adds a signed step to the target's angle on each update. When a duration is set, update also
 * counts the time until it is used up, which ends the spin. RotationLimitModifier shares turn but
 * keeps its own end test.
 */
#include "modifier/rotationmodifier.h"

#include "entity/abstractentity.h"
#include "helper/utilsgeometry.h"

#include <hge.h>

namespace {

int randomDirection()
{
    // hgeCreate hands out a counted reference to the one engine instance, so it is paired with a
    // Release.
    HGE* hge = hgeCreate(HGE_VERSION);
    const int direction = hge->Random_Int(0, 1) == 1 ? 1 : -1;
    hge->Release();
    return direction;
}

}  // namespace

RotationModifier::RotationModifier(AbstractEntity* target, float degreesPerSecond,
                                   float duration)
    : RotationModifier(target, degreesPerSecond, duration, randomDirection())
{
}

RotationModifier::RotationModifier(AbstractEntity* target, float degreesPerSecond,
                                   float duration, int direction)
    : mTarget(target)
    , mDirection(direction)
    , mDegreesPerSecond(degreesPerSecond)
    , mDuration(duration)
{
    mTypeName = "rotationmodifier";
}

void RotationModifier::turn(float degrees)
{
    mTarget->mAngle = Utils::normalizeAngle(
        Utils::normalizeAngle(mTarget->mAngle + degrees * static_cast<float>(mDirection)));
}

void RotationModifier::update(float dt)
{
    // A negative duration fails this test from the start, so the clock stays at 0 while the target
    // keeps turning.
    if (mElapsed < mDuration) {
        mElapsed += dt;
    }
    turn(dt * mDegreesPerSecond);
}

bool RotationModifier::isFinished()
{
    // Reaching the duration exactly ends the spin too: the clock stops there.
    return mDuration >= 0.0f && mElapsed >= mDuration;
}

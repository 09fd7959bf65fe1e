/*
 * Turns a star at a steady rate until the time given to it has passed; scale and colour are left
 * alone.
 */
#include "level/executionstar.h"

#include "helper/utilsgeometry.h"
#include "level/starrandom.h"

ExecutionStar::ExecutionStar(StarRandom& target, float duration, float turnRate)
    : mTarget(target)
    , mDuration(duration)
    , mTurnRate(turnRate)
{
}

void ExecutionStar::update(float dt)
{
    if (mElapsed <= mDuration)
        mElapsed += dt;
    mTarget.mAngle = Utils::normalizeAngle(mTarget.mAngle - mTurnRate * dt);
}

bool ExecutionStar::isFinished()
{
    return mElapsed >= mDuration;
}

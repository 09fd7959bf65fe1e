/*
 * Drives the scale and angle of a star it does not own, until the scale reaches its final value.
 */
#include "level/scaleupstar.h"

#include "helper/utilsgeometry.h"
#include "level/starrandom.h"

ScaleUpStar::ScaleUpStar(StarRandom& target, float finalScale, float scaleRate, float turnRate)
    : mTarget(target)
    , mFinalScale(finalScale)
    , mScaleRate(scaleRate)
    , mTurnRate(turnRate)
{
    mTarget.mScale = 0.0f;
}

void ScaleUpStar::update(float dt)
{
    // The last step may overshoot: 0.95 plus 0.1 ends at 1.05 for a final 1.
    if (mTarget.mScale >= mFinalScale)
        return;
    mTarget.mScale += mScaleRate * dt;
    mTarget.mAngle = Utils::normalizeAngle(mTarget.mAngle - mTurnRate * dt);
}

bool ScaleUpStar::isFinished()
{
    return mTarget.mScale >= mFinalScale;
}

/*
 * Fades a star through its animation's colour while turning and shrinking it, until isFinished
 * sees the alpha below 1, about 1.2 seconds from 255.
 */
#include "level/decreasestar.h"

#include "helper/utilsgeometry.h"
#include "hge/hgeanim.h"
#include "level/backdrop.h"
#include "level/starrandom.h"

#include <algorithm>

DecreaseStar::DecreaseStar(StarRandom& target, float restoreScale, float turnRate, float shrinkRate)
    : mTarget(target)
    , mRestoreScale(restoreScale)
    , mTurnRate(turnRate)
    , mShrinkRate(shrinkRate)
{
    mTypeName = "decreasestar";
}

void DecreaseStar::update(float dt)
{
    mAlpha = std::max(0.0f, mAlpha - 210.0f * dt);
    mTarget.mAngle = Utils::normalizeAngle(mTarget.mAngle - mTurnRate * dt);
    mTarget.mScale = std::max(0.0f, mTarget.mScale - mShrinkRate * dt);
    mTarget.getAnimation()->SetColor(Backdrop::whiteWithAlpha(mAlpha));
}

bool DecreaseStar::isFinished()
{
    if (mAlpha >= 1.0f)
        return false;
    // The check has this side effect: unless it is asked after the fade, the star keeps its
    // shrunken scale.
    mTarget.mScale = mRestoreScale;
    return true;
}

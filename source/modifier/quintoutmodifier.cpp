/*
 * Slows the target in proportion to the distance still to go to mTotal, and ends the move mMargin
 * short of that point.
 */
#include "modifier/quintoutmodifier.h"

#include "entity/abstractentity.h"
#include "helper/utilsgeometry.h"
#include "modifier/modifiernames.h"

#include <cmath>

QuintOutModifier::QuintOutModifier(AbstractEntity* target, float heading, float distance)
    : mTarget(target)
    , mCurrentSpeed(target->mSpeed)
    , mHeading(heading)
    , mStartX(target->mX)
    , mStartY(target->mY)
    , mInitialSpeed(target->mSpeed)
    , mTotal(distance + mMargin)
{
}

void QuintOutModifier::setMargin(float margin)
{
    // Takes the old margin out first: for a distance of 80, going from margin 20 to 50 changes the
    // total from 100 to 130.
    mTotal = mTotal - mMargin + margin;
    mMargin = margin;
}

void QuintOutModifier::update(float dt)
{
    // With initial speed 100, distance 80 and margin 20 the speed starts at 100 and is still 20
    // when the distance is covered. Without a margin it would fall towards zero just before the
    // end.
    mCurrentSpeed = mTotal != 0.0f ? mInitialSpeed * (mTotal - mTravelled) / mTotal : 0.0f;
    const float a = Utils::toRadians(mHeading);
    const float x = mTarget->mX + std::cos(a) * mCurrentSpeed * dt;
    const float y = mTarget->mY + std::sin(a) * mCurrentSpeed * dt;
    if (mTotal > 0.0f) {
        mTravelled = Utils::distance(mStartX, mStartY, x, y);
    }
    mTarget->setPosition(x, y);
}

bool QuintOutModifier::isFinished()
{
    if (mTotal < 0.0f || mTravelled < mTotal - mMargin) {
        return false;
    }
    reportPlain(ModifierNames::modifier());
    return true;
}

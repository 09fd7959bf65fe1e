/*
 * Moves its target along a straight heading by adding speed times dt to the target's current
 * position on each update. The distance covered is measured in a straight line from the stored
 * start, not summed up. isFinished compares it with the limit and reports when it is reached.
 */
#include "modifier/movemodifier.h"

#include "entity/abstractentity.h"
#include "helper/utilsgeometry.h"
#include "modifier/modifiernames.h"

#include <cmath>

MoveModifier::MoveModifier()
{
    mTypeName = "movemodifier";
}

MoveModifier::MoveModifier(AbstractEntity* target, float speed, float heading, float distance)
    : mTarget(target)
    , mSpeed(speed)
    , mHeading(heading)
    , mStartX(target->mX)
    , mStartY(target->mY)
    , mDistance(distance)
{
    mTypeName = "movemodifier";
    setHeading(heading);
}

void MoveModifier::setHeading(float heading)
{
    mHeading = heading;
    const float a = Utils::toRadians(heading);
    mCos = std::cos(a);
    mSin = std::sin(a);
}

void MoveModifier::update(float dt)
{
    const float x = mTarget->mX + mCos * mSpeed * dt;
    const float y = mTarget->mY + mSin * mSpeed * dt;
    if (mDistance > 0.0f) {
        mTravelled = Utils::distance(mStartX, mStartY, x, y);
    }
    mTarget->setPosition(x, y);
}

bool MoveModifier::isFinished()
{
    if (mDistance < 0.0f || mTravelled < mDistance) {
        return false;
    }
    reportArgs(ModifierNames::moveModifier());
    return true;
}

void MoveModifier::start()
{
    // The target may have moved since construction, for instance under an earlier child of a
    // sequence, so the start is taken anew.
    mStartX = mTarget->mX;
    mStartY = mTarget->mY;
}

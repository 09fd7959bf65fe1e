/*
 * Moves the target by the cosine and sine of an angle read anew in each update, so a change to it
 * steers the next step.
 */
#include "modifier/followedbyangle.h"

#include "entity/abstractentity.h"
#include "helper/utilsgeometry.h"

#include <cmath>

FollowedByAngle::FollowedByAngle(AbstractEntity* target, float* angle)
    : mAngle(angle)
    , mTarget(target)
{
}

void FollowedByAngle::update(float dt)
{
    const float a = Utils::toRadians(mAngle ? *mAngle : mTarget->mAngle);
    mTarget->mX += std::cos(a) * mTarget->mSpeed * dt;
    mTarget->mY += std::sin(a) * mTarget->mSpeed * dt;
}

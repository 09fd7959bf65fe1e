/*
 * Walks the target from point to point in straight legs at its own speed. Distances are measured
 * at the target's position plus the optional offsets, while the movement is added to the target
 * itself. An update either moves or, once the leg's length is exceeded, starts the next leg.
 * isFinished reports when no point is left, which for an empty list is at once.
 */
#include "modifier/followedbypoints.h"

#include "entity/abstractentity.h"
#include "helper/utilsgeometry.h"
#include "modifier/modifiernames.h"

#include <cmath>

FollowedByPoints::FollowedByPoints(std::vector<PathPoint> points, AbstractEntity* target)
    : FollowedByPoints(std::move(points), target, nullptr, nullptr)
{
}

FollowedByPoints::FollowedByPoints(std::vector<PathPoint> points, AbstractEntity* target,
                                   const float* offsetX, const float* offsetY)
    : mPoints(std::move(points))
    , mTarget(target)
    , mOffsetX(offsetX)
    , mOffsetY(offsetY)
{
    mLegStartX = positionX();
    mLegStartY = positionY();
    if (!mPoints.empty()) {
        const PathPoint& first = mPoints.front();
        mHeading = Utils::angleTo(mLegStartX, mLegStartY, first.x, first.y);
        mLegLength = Utils::distance(mLegStartX, mLegStartY, first.x, first.y);
    }
}

float FollowedByPoints::positionX() const
{
    // Read through the pointer on each call, so the offset must outlive this object.
    return mTarget->mX + (mOffsetX ? *mOffsetX : 0.0f);
}

float FollowedByPoints::positionY() const
{
    return mTarget->mY + (mOffsetY ? *mOffsetY : 0.0f);
}

void FollowedByPoints::beginLeg()
{
    const PathPoint& point = mPoints[mNext];
    // Measured from where the target really is, not from the point passed, so overshoots do not
    // add up.
    mLegLength = Utils::distance(mLegStartX, mLegStartY, point.x, point.y);
    mTravelled = 0.0f;
    Utils::setAngle(mHeading, Utils::angleTo(mLegStartX, mLegStartY, point.x, point.y));
}

void FollowedByPoints::update(float dt)
{
    if (mNext >= mPoints.size()) {
        return;
    }
    if (mTravelled <= mLegLength) {
        const float a = Utils::toRadians(mHeading);
        mTarget->mX += std::cos(a) * mTarget->mSpeed * dt;
        mTarget->mY += std::sin(a) * mTarget->mSpeed * dt;
        // Straight distance from the leg's start: on a leg of 100 with steps of 30 it reads 30,
        // 60, 90, 120, and the update after that only switches legs.
        mTravelled = Utils::distance(mLegStartX, mLegStartY, positionX(), positionY());
        return;
    }
    // The point is passed: the next leg starts here.
    mLegStartX = positionX();
    mLegStartY = positionY();
    ++mNext;
    if (mNext < mPoints.size()) {
        beginLeg();
    }
}

bool FollowedByPoints::isFinished()
{
    if (mNext < mPoints.size()) {
        return false;
    }
    reportPlain(ModifierNames::followedByPoints());
    return true;
}

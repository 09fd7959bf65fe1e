/*
 * Moves the target leg by leg along the points; the drawn angle turns on its own and does not
 * steer the flight. A flight needs nextPoint first, then placeBehind if wanted, then aim:
 * placeBehind works from the aim point, and aim measures from where the target finally stands.
 * After that, update flies straight along the heading and takes further points itself.
 */
#include "enemy/behaviour/bezier.h"

#include "enemy/behaviour/turnrate.h"
#include "entity/abstractentity.h"
#include "helper/utilsgeometry.h"

#include <cmath>

Bezier::Bezier(AbstractEntity* target, std::vector<PathPoint> points)
    : mTarget(target), mPoints(std::move(points))
{
    mTypeName = "modifier";
}

void Bezier::nextPoint()
{
    if (remaining() == 0)
        return;
    mAimX = mPoints[mNext].x;
    mAimY = mPoints[mNext].y;
    mLegStartX = mTarget->mX;
    mLegStartY = mTarget->mY;
    ++mNext;
}

void Bezier::placeBehind()
{
    if (remaining() == 0)
        return;
    const PathPoint& next = mPoints[mNext];
    const float back = Utils::toRadians(Utils::normalizeAngle(Utils::angleTo(mAimX, mAimY, next.x, next.y) + 180.0f));
    mTarget->setPosition(mAimX + std::cos(back) * mTarget->mWidth, mAimY + std::sin(back) * mTarget->mHeight);
    mLegStartX = mTarget->mX;
    mLegStartY = mTarget->mY;
}

void Bezier::aim()
{
    mHeading = Utils::angleTo(mTarget->mX, mTarget->mY, mAimX, mAimY);
    const float difference = Utils::angleDifference(mTarget->mAngle, mHeading);
    mTurnSign = difference < 0.0f ? -1 : 1;
    mTurnLeft = std::fabs(difference);
    mTurnRate = pathTurnRate(mTurnLeft, Utils::distance(mTarget->mX, mTarget->mY, mAimX, mAimY), mTarget->mSpeed);
    if (mTurnRate == 0.0f) {
        // Nothing to fly (or no speed to fly it): no time to turn in.
        mTarget->mAngle = mHeading;
        mTarget->mAngleRad = Utils::toRadians(mHeading);
    }
}

void Bezier::update(float dt)
{
    // The distance left shrinks while the distance flown grows, so a leg normally ends about
    // halfway: one of 100 px switches near 50. With one point left, the leg runs for 500 px
    // instead.
    const float reference =
        remaining() == 1 ? 500.0f : Utils::distance(mTarget->mX, mTarget->mY, mAimX, mAimY);
    if (reference <= mTravelled) {
        nextPoint();
        aim();
        return;
    }
    const float radians = Utils::toRadians(mHeading);
    mTarget->setPosition(mTarget->mX + std::cos(radians) * mTarget->mSpeed * dt,
                         mTarget->mY + std::sin(radians) * mTarget->mSpeed * dt);
    mTravelled = Utils::distance(mLegStartX, mLegStartY, mTarget->mX, mTarget->mY);
    // The turn stops within 2 degrees of the heading; its direction stays as aim chose it for this
    // leg.
    if (std::fabs(Utils::angleDifference(mTarget->mAngle, mHeading)) > 2.0f) {
        mTarget->mAngle = Utils::normalizeAngle(mTarget->mAngle + mTurnRate * dt * static_cast<float>(mTurnSign));
        mTarget->mAngleRad = Utils::toRadians(mTarget->mAngle);
    }
}

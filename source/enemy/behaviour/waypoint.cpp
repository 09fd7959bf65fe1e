/*
 * Moves an owner in straight legs and judges arrival by comparing the distances before and after a
 * step. nextTarget picks the point and its wait, and through measure restarts that comparison.
 * setHeading aims at the chosen point, so it has to follow nextTarget.
 */
#include "enemy/behaviour/waypoint.h"

#include "enemy/abstractenemy.h"
#include "helper/utilsgeometry.h"

#include <algorithm>
#include <cmath>

WayPoint::WayPoint(AbstractEnemy* owner, bool cycle, std::vector<WayPointRecord> records, NoPlacement)
    : Behaviour(owner), mEngine(hgeCreate(HGE_VERSION)), mRecords(std::move(records)), mCycle(cycle)
{
    mTypeName = "waypoint";
    nextTarget();
}

WayPoint::WayPoint(AbstractEnemy* owner, bool cycle, bool keepPosition, std::vector<WayPointRecord> records)
    : Behaviour(owner), mEngine(hgeCreate(HGE_VERSION)), mRecords(std::move(records)), mCycle(cycle)
{
    mTypeName = "waypoint";
    owner->mAngleRad = Utils::toRadians(90.0f);
    nextTarget();
    mWaitElapsed = 0.0f;
    owner->mWaiting = false;
    if (!keepPosition)
        owner->setPosition(mTargetX, -owner->mHeight / 2.0f);
    setHeading();
    // nextTarget measured from the old position; the owner may have been moved since.
    measure();
}

WayPoint::~WayPoint()
{
    mEngine->Release();
}

void WayPoint::measure()
{
    mDistance = Utils::distance(mOwner->mX, mOwner->mY, mTargetX, mTargetY);
    // One more than the real distance, so that the first check in update counts as closing in.
    mPreviousDistance = mDistance + 1.0f;
}

void WayPoint::nextTarget()
{
    const int count = static_cast<int>(mRecords.size());
    if (count > 0) {
        if (mIndex < count - 1) {
            ++mIndex;
        } else if (mCycle) {
            mIndex = 0;
        } else {
            // Reached after the last point's wait is over, not on arrival there. The index stays
            // on the last record.
            mFinished = true;
            mOwner->mMayShoot = false;
            mIndex = count - 1;
        }
        const WayPointRecord& record = mRecords[mIndex];
        mTargetX = record.mX;
        mTargetY = record.mY;
        mWait = record.mWait;
        mRecordFlag = record.mFlag;
        mWaitElapsed = 0.0f;
    } else {
        // Wandering: no wait of its own, a point a little above or below the
        // last one, never lower than y = 400.
        const int w = static_cast<int>(mOwner->mWidth);
        mTargetX = static_cast<float>(mEngine->Random_Int(w, 1024 - w));
        if (mTargetY < 0.0f) {
            mTargetY = static_cast<float>(mEngine->Random_Int(static_cast<int>(mOwner->mHeight), 400));
        } else {
            const int c = static_cast<int>(mTargetY);
            // From 395 the range is 375 to 400. The inner max keeps the upper bound from dropping
            // below c - 20.
            const int high = std::min(c + 20, std::max(400, c - 20));
            mTargetY = static_cast<float>(mEngine->Random_Int(c - 20, high));
        }
    }
    measure();
}

void WayPoint::setHeading()
{
    mOwner->mAngle = Utils::normalizeAngle(Utils::angleTo(mOwner->mX, mOwner->mY, mTargetX, mTargetY));
    mOwner->setState(Utils::horizontalSector(mOwner->mAngle));
}

void WayPoint::update(float dt)
{
    // A step can jump the 2 px window: 300 px/s for 0.02 s is 6 px. The distance then grows, and
    // the next call treats the leg as done.
    if (mPreviousDistance > mDistance) {
        mPreviousDistance = mDistance;
        if (mDistance >= 2.0f) {
            const float radians = Utils::toRadians(mOwner->mAngle);
            mOwner->setPosition(mOwner->mX + std::cos(radians) * mOwner->mSpeed * dt,
                                mOwner->mY + std::sin(radians) * mOwner->mSpeed * dt);
            mDistance = Utils::distance(mOwner->mX, mOwner->mY, mTargetX, mTargetY);
            return;
        }
    }
    // Arrived: within 2 px, or no longer closing in.
    if (mWaitElapsed < mWait) {
        mWaitElapsed += dt;
        // The flag makes the state change once per wait instead of every frame.
        if (!mOwner->mWaiting) {
            mOwner->mWaiting = true;
            mOwner->setState(0);
        }
        return;
    }
    mOwner->mWaiting = false;
    nextTarget();
    setHeading();
}

/*
 * Flies an entity from sample to sample and turns its drawn angle separately from its flight
 * heading. Each update does one thing: fly toward the target, or, once arrived, take the next
 * sample, enter the next group or call endOfPath. All of these steer through the same distance
 * pair, which arrived() reads, so whoever sets a new target must reset both distances. The visual
 * angle reaches the owner only in apply.
 */
#include "enemy/behaviour/curvepath.h"

#include "enemy/behaviour/turnrate.h"
#include "entity/abstractentity.h"
#include "helper/utilsgeometry.h"

#include <cmath>

CurvePath::CurvePath(AbstractEntity& owner, bool keepPosition, std::vector<std::vector<PathPoint>> groups)
    : mOwner(owner), mGroups(std::move(groups))
{
    // Later code indexes the groups unchecked, so there must be at least one.
    if (mGroups.empty())
        mGroups.push_back({PathPoint{owner.mX, owner.mY, 0}});
    mVisualAngle = owner.mAngle;
    mX = owner.mX;
    mY = owner.mY;
    // Reads the visual angle set above, aims at t = 0 and moves mT on to 0.065, which is the
    // second sample used below.
    takeNextSample();
    // The first leg turns the + way whatever the sample chose.
    mTurnDirection = 1;

    const PathPoint second = evaluate(mGroups.front(), mT);
    const float back = Utils::normalizeAngle(Utils::angleTo(mTargetX, mTargetY, second.x, second.y) + 180.0f);
    if (keepPosition) {
        // takeNextSample may have snapped the angle to the target heading when the distance or
        // speed was zero; this restores the owner's own.
        mVisualAngle = owner.mAngle;
        return;
    }
    const float radians = Utils::toRadians(back);
    const float stepX = std::cos(radians) * owner.mWidth;
    const float stepY = std::sin(radians) * owner.mHeight;
    float x = mTargetX + stepX;
    float y = mTargetY + stepY;
    // Back out of the screen; the bottom edge is not looked at.
    for (int i = 0; i < 10; ++i) {
        const bool above = y < 0.0f && std::fabs(y) > owner.mHeight;
        const bool left = x < 0.0f && std::fabs(x) > owner.mWidth;
        const bool right = x > 1024.0f && x - 1024.0f > owner.mWidth;
        if (above || left || right)
            break;
        x += stepX;
        y += stepY;
    }
    owner.setPosition(x, y);
    mX = x;
    mY = y;
    // The first sample was measured from the old position, so distance and heading are taken
    // again. The owner already faces the target and needs no turn.
    mDistance = Utils::distance(x, y, mTargetX, mTargetY);
    mPreviousDistance = mDistance + 1.0f;
    mTargetHeading = Utils::angleTo(x, y, mTargetX, mTargetY);
    mHeading = mTargetHeading;
    mVisualAngle = mTargetHeading;
    mTurnRate = 0.0f;
    owner.mAngle = mHeading;
    owner.mAngleRad = Utils::toRadians(mHeading);
}

PathPoint CurvePath::evaluate(const std::vector<PathPoint>& group, float t)
{
    return Utils::evaluateBezier(group, t);
}

PathPoint CurvePath::formationPoint(const std::vector<PathPoint>& shape, unsigned int slot, float ownerWidth)
{
    // Must come first: with no points, n - 1 would wrap around.
    if (shape.empty())
        return PathPoint{};
    const std::size_t n = shape.size();
    if (slot < n - 1)
        return shape[slot];
    PathPoint point = shape.back();
    // With 5 points and a width of 40, slot 6 lies (6 - 4) * 60 = 120 px right of the last point;
    // slot 4 is the last point itself.
    point.x += static_cast<float>(slot - (n - 1)) * (ownerWidth + 20.0f);
    return point;
}

void CurvePath::takeNextSample()
{
    const PathPoint point = evaluate(mGroups[mGroup], mT);
    mTargetX = point.x;
    mTargetY = point.y;
    mDistance = Utils::distance(mOwner.mX, mOwner.mY, point.x, point.y);
    // One more than the distance, so that arrived() does not take the fresh leg for one already
    // passed.
    mPreviousDistance = mDistance + 1.0f;
    mTargetHeading = Utils::angleTo(mOwner.mX, mOwner.mY, point.x, point.y);

    // The turn to make, the short way across 0 degrees.
    const int targetQuarter = Utils::angleQuadrant(mTargetHeading);
    const int visualQuarter = Utils::angleQuadrant(mVisualAngle);
    // From 10 to 350 degrees or back the turn is 20, not 340.
    float turn = 0.0f;
    if (targetQuarter == 4 && visualQuarter == 1)
        turn = (360.0f - mTargetHeading) + mVisualAngle;
    else if (targetQuarter == 1 && visualQuarter == 4)
        turn = (360.0f - mVisualAngle) + mTargetHeading;
    else
        turn = std::fabs(mTargetHeading - mVisualAngle);
    mTurnRate = pathTurnRate(turn, mDistance, mOwner.mSpeed);
    // Without distance or speed there is no time to turn in, so the angle jumps.
    if (mDistance <= 0.0f || mOwner.mSpeed <= 0.0f)
        mVisualAngle = mTargetHeading;

    mHeading = mTargetHeading;
    mTurnDirection = Utils::turnDirection(mVisualAngle, mTargetHeading);
    // After the sample at 0.975 this gives 1.04, which ends the group; t = 1 itself is never a
    // target.
    mT += mStep;
}

void CurvePath::setFormation(const std::string& shapeName, const PathPoint& point)
{
    mShapeName = shapeName;
    // Replaces an earlier point, so there is at most one.
    mFormationPoints.assign(1, point);
}

void CurvePath::endOfPath()
{
    // Cycling wins over a formation, and mRunning stays true so that the end can come again.
    if (mCycle) {
        mT = 0.0f;
        mGroup = 0;
        takeNextSample();
        return;
    }
    if (hasFormation()) {
        mRunning = false;
        // The distances still say arrived, so the path is over at once where the owner stands.
        if (mShapeName == "stuff")
            return;
        const PathPoint& point = mFormationPoints.front();
        mTargetX = point.x;
        mTargetY = point.y;
        mDistance = Utils::distance(mOwner.mX, mOwner.mY, point.x, point.y);
        mPreviousDistance = mDistance + 1.0f;
        // The owner turns nose down while it flies along mHeading to the point.
        mTargetHeading = 90.0f;
        mTurnRate = pathTurnRate(std::fabs(90.0f - mVisualAngle), mDistance, mOwner.mSpeed);
        if (mDistance <= 0.0f || mOwner.mSpeed <= 0.0f)
            mVisualAngle = mTargetHeading;
        mHeading = Utils::angleTo(mX, mY, point.x, point.y);
        mTurnDirection = Utils::turnDirection(mVisualAngle, 90.0f);
        return;
    }
    // Off along the end of the path, until the owner has left the screen.
    mDistance = 1000.0f;
    // update leaves both distances alone during a straight exit, so arrived() stays false and the
    // owner keeps flying.
    mPreviousDistance = 1001.0f;
    // mT is one step past the last sample, so two steps back is the sample before it: 1.04 - 0.13
    // = 0.91.
    const PathPoint back = evaluate(mGroups[mGroup], mT - 2.0f * mStep);
    mHeading = Utils::angleTo(back.x, back.y, mOwner.mX, mOwner.mY);
    mRunning = false;
    mStraightExit = true;
}

void CurvePath::update(float dt)
{
    if (!arrived()) {
        const float radians = Utils::toRadians(mHeading);
        mX += std::cos(radians) * dt * mOwner.mSpeed;
        mY += std::sin(radians) * dt * mOwner.mSpeed;
        if (!mStraightExit) {
            mPreviousDistance = mDistance;
            mDistance = Utils::distance(mX, mY, mTargetX, mTargetY);
            // A growing distance means the target was passed: 5 px before it, a step of 12 px ends
            // 7 px beyond.
            if (mDistance >= mPreviousDistance) {
                // Passed in this frame: onto the target.
                mX = mTargetX;
                mY = mTargetY;
                mDistance = 0.0f;
            }
            mHeading = Utils::angleTo(mX, mY, mTargetX, mTargetY);
        }
        // The path keeps its own position, so movement given to the owner by others is overwritten
        // here.
        mOwner.setPosition(mX, mY);
    } else if (mT < 1.0f) {
        takeNextSample();
    } else if (mGroup + 1 < mGroups.size()) {
        mT = 0.0f;
        ++mGroup;
        takeNextSample();
    } else if (mRunning) {
        endOfPath();
    }
    if (!mStraightExit)
        turn(dt);
}

void CurvePath::turn(float dt)
{
    const float v = mVisualAngle;
    const float h = mTargetHeading;
    // The second half of each test covers the way across 0 degrees: going down from 10 to 350, h <
    // v is false until the angle has wrapped.
    bool turning = false;
    if (mTurnDirection == -1)
        turning = h < v || (v >= 0.0f && v <= 90.0f && h >= 270.0f && h < 360.0f);
    else
        turning = h > v || (v >= 270.0f && v < 360.0f && h >= 0.0f && h <= 90.1f);
    if (turning)
        mVisualAngle = Utils::normalizeAngle(v + mTurnRate * dt * static_cast<float>(mTurnDirection));
}

void CurvePath::apply()
{
    // The owner then keeps the angle it has, though the visual angle goes on turning.
    if (!mRotate)
        return;
    mOwner.mAngle = mVisualAngle;
    mOwner.mAngleRad = Utils::toRadians(Utils::normalizeAngle(mVisualAngle));
}

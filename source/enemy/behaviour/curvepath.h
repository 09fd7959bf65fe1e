#pragma once

#include "helper/pathpoint.h"

#include <string>
#include <vector>

class AbstractEntity;

// The flight of the curve behaviours: the owner flies through the Bezier
// curves of its control-point groups, 16 samples a group (t = 0, 0.065, ...
// 0.975), its drawn ("visual") angle turning so that it points along the
// path when it reaches each sample. At the end it starts over (cycle), turns
// to a formation point and flies there, stops (the formation "stuff"), or
// leaves along the end of its path in a straight line.
class CurvePath
{
public:
    static constexpr float kStep = 0.065f;

    // Without keepPosition the owner is put off the screen behind the first
    // sample, facing it. An empty group list flies one point where the owner
    // stands.
    CurvePath(AbstractEntity& owner, bool keepPosition, std::vector<std::vector<PathPoint>> groups);

    // The point of a group's Bezier curve at t; a group of one point is that
    // point, an empty group (0, 0).
    static PathPoint evaluate(const std::vector<PathPoint>& group, float t);
    // The formation point of a slot: slots past the shape's last point go on
    // to its right, one owner width + 20 apart.
    static PathPoint formationPoint(const std::vector<PathPoint>& shape, unsigned int slot, float ownerWidth);

    void takeNextSample();
    void update(float dt);
    // The owner's angle follows the visual angle (when rotating).
    void apply();
    // The target reached (within 2 px, or passed in the last frame).
    bool arrived() const { return mDistance < 2.0f || mDistance >= mPreviousDistance; }
    bool running() const { return mRunning; }
    bool straightExit() const { return mStraightExit; }

    void setRotate(bool rotate) { mRotate = rotate; }
    bool rotate() const { return mRotate; }
    void setCycle(bool cycle) { mCycle = cycle; }
    bool cycle() const { return mCycle; }

    // The formation the path ends in: its name ("stuff" stops at the last
    // sample) and the point the owner then flies to.
    void setFormation(const std::string& shapeName, const PathPoint& point);
    const std::string& shapeName() const { return mShapeName; }
    bool hasFormation() const { return !mFormationPoints.empty(); }
    const PathPoint& formation() const { return mFormationPoints.front(); }

    float mEllipseWidth = 10.0f;
    float mEllipseHeight = 5.0f;

    float visualAngle() const { return mVisualAngle; }
    float heading() const { return mHeading; }
    float targetHeading() const { return mTargetHeading; }
    float turnRate() const { return mTurnRate; }
    float targetX() const { return mTargetX; }
    float targetY() const { return mTargetY; }
    float t() const { return mT; }
    unsigned int groupIndex() const { return mGroup; }
    std::size_t groupCount() const { return mGroups.size(); }

private:
    void turn(float dt);
    void endOfPath();

    AbstractEntity& mOwner;
    float mVisualAngle = 0.0f;
    bool mRunning = true;
    bool mStraightExit = false;
    int mTurnDirection = 1;
    unsigned int mGroup = 0;
    std::string mShapeName;
    std::vector<PathPoint> mFormationPoints;
    float mT = 0.0f;
    float mStep = kStep;
    float mTargetX = 0.0f;
    float mTargetY = 0.0f;
    float mDistance = 0.0f;
    float mPreviousDistance = 0.0f;
    float mX = 0.0f;
    float mY = 0.0f;
    float mHeading = 0.0f;
    float mTargetHeading = 0.0f;
    float mTurnRate = 0.0f;
    std::vector<std::vector<PathPoint>> mGroups;
    bool mRotate = true;
    bool mCycle = false;
};

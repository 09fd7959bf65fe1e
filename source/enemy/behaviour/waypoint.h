#pragma once

#include "enemy/behaviour/behaviour.h"
#include "enemy/behaviour/waypointrecord.h"

#include <hge.h>

#include <vector>

// Flies its owner straight from point to point at the owner's speed, waiting
// at each: the owner's waiting flag is set and its state is 0 while it waits;
// heading on, its state shows the direction (1 right, 2 left, 0 otherwise).
// After the last point it starts over (cycle) or finishes and takes the
// owner's may-shoot flag away. Without records it wanders between random
// points above y = 400 for good.
class WayPoint : public Behaviour
{
public:
    // Unless keepPosition is set the owner starts just above the screen,
    // straight over its first point.
    WayPoint(AbstractEnemy* owner, bool cycle, bool keepPosition, std::vector<WayPointRecord> records);
    ~WayPoint() override;

    void update(float dt) override;
    void render() override {}
    void apply() override {}
    bool isFinished() override { return mFinished; }
    void start() override {}

    const std::vector<WayPointRecord>& records() const { return mRecords; }
    float targetX() const { return mTargetX; }
    float targetY() const { return mTargetY; }

protected:
    // The records and the first target only: the owner is neither placed
    // nor turned (the black-hole path builds on it).
    struct NoPlacement
    {
    };
    WayPoint(AbstractEnemy* owner, bool cycle, std::vector<WayPointRecord> records, NoPlacement);

    void nextTarget();
    void setHeading();
    void measure();

    HGE* mEngine;
    std::vector<WayPointRecord> mRecords;
    float mTargetX = 0.0f;
    // Below 0 until the first random point is drawn.
    float mTargetY = -1.0f;
    float mDistance = 0.0f;
    float mPreviousDistance = 0.0f;
    float mWaitElapsed = 0.0f;
    float mWait = 0.0f;
    bool mCycle;
    bool mRecordFlag = false;
    int mIndex = -1;
};

#pragma once

#include "helper/pathpoint.h"
#include "modifier/modifier.h"

#include <hge.h>

class AbstractEntity;
class hgeRect;

// Keeps an enemy patrolling: it stands for the pause, flies at its own speed
// to a random point on the other half of the upper screen (or of the given
// area) and starts over once it has passed that point. The target's angle is
// left alone. It never finishes; its owner removes it by name.
class FlyAcrossScreen : public Modifier
{
public:
    // target and area are not owned; the area may be null.
    FlyAcrossScreen(AbstractEntity* target, float pause, const hgeRect* area = nullptr);
    ~FlyAcrossScreen() override;

    void update(float dt) override;

    // The next point: y in [height, 307.2] of the screen (or the area's
    // height), x on the half the target is not on.
    PathPoint pickPoint();
    void nextLeg();
    void move(float dt);

    float heading() const { return mHeading; }
    const PathPoint& legEnd() const { return mLegEnd; }

private:
    HGE* mHge;
    float mPause;
    float mWaited = 0.0f;
    float mLegStartX = 0.0f;
    float mLegStartY = 0.0f;
    const hgeRect* mArea;
    float mHeading = 0.0f;
    AbstractEntity* mTarget;
    float mLegLength = 0.0f;
    float mTravelled = 0.0f;
    PathPoint mLegEnd;
};

#pragma once

#include "helper/pathpoint.h"
#include "modifier/modifier.h"

#include <vector>

class AbstractEntity;

// Flies an entity through a list of points (samples of a Bezier curve),
// turning its drawn angle smoothly toward each leg, and ends once the last
// point has become the aim. The points are held by value.
class Bezier : public Modifier
{
public:
    // target is not owned.
    Bezier(AbstractEntity* target, std::vector<PathPoint> points);

    // The first point still to visit becomes the aim; the leg starts where
    // the target stands.
    void nextPoint();
    // Puts the target one of its sizes behind the aim point, opposite the
    // point after it; without a point after it the target stays.
    void placeBehind();
    // Heading, turn and turn rate toward the aim point.
    void aim();

    void update(float dt) override;
    bool isFinished() override { return remaining() == 0; }

    std::size_t remaining() const { return mPoints.size() - mNext; }
    float heading() const { return mHeading; }
    float aimX() const { return mAimX; }
    float aimY() const { return mAimY; }
    float turnRate() const { return mTurnRate; }

private:
    AbstractEntity* mTarget;
    std::vector<PathPoint> mPoints;
    // Index of the next point to visit.
    std::size_t mNext = 0;
    float mTravelled = 0.0f;
    float mAimX = 0.0f;
    float mAimY = 0.0f;
    float mHeading = 0.0f;
    float mTurnLeft = 0.0f;
    int mTurnSign = 1;
    float mTurnRate = 0.0f;
    float mLegStartX = 0.0f;
    float mLegStartY = 0.0f;
};

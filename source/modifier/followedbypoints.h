#pragma once

#include "helper/pathpoint.h"
#include "modifier/modifier.h"

#include <vector>

class AbstractEntity;
class AbstractPart;

// Walks the target through a list of points at the target's own speed. The
// target is never snapped to a point: each leg starts where the last one
// ended, once the point has been passed. Ends when the list is used up; an
// empty list ends at once.
class FollowedByPoints : public Modifier
{
public:
    FollowedByPoints(std::vector<PathPoint> points, AbstractEntity* target);
    // For a part whose points are given in screen space: its position counts
    // as its own x, y plus the offset that the two pointers show (the owner
    // keeps them current).
    FollowedByPoints(std::vector<PathPoint> points, AbstractEntity* target,
                     const float* offsetX, const float* offsetY);
    // A part walks in screen space: its offset plus its owner's origin
    // (defined with the part).
    FollowedByPoints(std::vector<PathPoint> points, AbstractPart* part);

    void update(float dt) override;
    bool isFinished() override;
    std::string_view getName() const override { return "followedbypoints"; }

    std::size_t pointsLeft() const { return mPoints.size() - mNext; }

private:
    float positionX() const;
    float positionY() const;
    void beginLeg();

    std::vector<PathPoint> mPoints;
    // The point the target heads for; the ones before it are passed.
    std::size_t mNext = 0;
    float mLegStartX = 0.0f;
    float mLegStartY = 0.0f;
    float mHeading = 0.0f;
    AbstractEntity* mTarget;
    const float* mOffsetX = nullptr;
    const float* mOffsetY = nullptr;
    float mLegLength = 0.0f;
    float mTravelled = 0.0f;
};

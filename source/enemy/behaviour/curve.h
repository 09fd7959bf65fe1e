#pragma once

#include "enemy/behaviour/behaviour.h"
#include "enemy/behaviour/curvepath.h"

#include <string>
#include <vector>

// Flies its owner through a curve file's control-point groups (CurvePath)
// and, when the path ends in a formation point, queues the hover there
// (EllipseWay) and finishes.
class Curve : public Behaviour
{
public:
    Curve(AbstractEnemy* owner, bool keepPosition, std::vector<std::vector<PathPoint>> groups);

    // Stores the flag and turns the owner nose down.
    void setRotate(bool rotate);
    void setCycle(bool cycle) { mPath.setCycle(cycle); }
    // The formation point of the owner's slot in the named shape of the
    // current planet (empty: "stuff"), with the shape's hover size and, for a
    // distract ship, its fly-back flag. A shape without points is fatal.
    void setShape(const std::string& name);

    void update(float dt) override { mPath.update(dt); }
    void render() override {}
    void apply() override { mPath.apply(); }
    bool isFinished() override;
    void start() override {}

    CurvePath& path() { return mPath; }
    const CurvePath& path() const { return mPath; }

    // The owner's place in its formation; set before setShape.
    unsigned int mSlot = 0;

protected:
    // Not running any more and arrived: the path has ended for good.
    bool hasEnded() const { return !mPath.running() && mPath.arrived(); }

    CurvePath mPath;
};

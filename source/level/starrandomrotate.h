#pragma once

#include "level/executionstar.h"
#include "level/scaleupstar.h"
#include "level/starrandom.h"

#include <optional>

// A random star that grows out of nothing while it spins, shines for 4 s,
// then shrinks and fades away spinning.
class StarRandomRotate : public StarRandom
{
public:
    StarRandomRotate(float delay, float interval, float speed, float width, const std::string& animationName);

    void update(float dt) override;

protected:
    void startCycle() override;
    void onAppearanceFinished(Appearance& finished) override;

private:
    std::optional<ScaleUpStar> mScaleUp;
    std::optional<ExecutionStar> mExecution;
};

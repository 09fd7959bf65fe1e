#pragma once

#include "modifier/appearance.h"

class StarRandom;

// A rotating star shines at full size for a while, turning.
class ExecutionStar : public Appearance
{
public:
    ExecutionStar(StarRandom& target, float duration, float turnRate);

    void update(float dt) override;
    void render() override {}
    void apply() override {}
    bool isFinished() override;
    void start() override {}

private:
    StarRandom& mTarget;
    float mDuration;
    float mTurnRate;
    float mElapsed = 0.0f;
};

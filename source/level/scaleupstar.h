#pragma once

#include "modifier/appearance.h"

class StarRandom;

// A rotating star grows from nothing to its final scale, turning.
class ScaleUpStar : public Appearance
{
public:
    // Sets the target's scale to 0.
    ScaleUpStar(StarRandom& target, float finalScale, float scaleRate, float turnRate);

    void update(float dt) override;
    void render() override {}
    void apply() override {}
    bool isFinished() override;
    void start() override {}

private:
    StarRandom& mTarget;
    float mFinalScale;
    float mScaleRate;
    float mTurnRate;
};

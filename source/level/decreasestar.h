#pragma once

#include "modifier/appearance.h"

class StarRandom;

// A random star fades out (alpha falling by 210 per second), turning and
// shrinking as it goes; at the end its scale is set back for the next cycle.
class DecreaseStar : public Appearance
{
public:
    DecreaseStar(StarRandom& target, float restoreScale, float turnRate, float shrinkRate);

    void update(float dt) override;
    void render() override {}
    void apply() override {}
    bool isFinished() override;
    void start() override {}

    float getAlpha() const { return mAlpha; }

private:
    StarRandom& mTarget;
    float mRestoreScale;
    float mTurnRate;
    float mShrinkRate;
    float mAlpha = 255.0f;
};

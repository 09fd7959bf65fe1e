#pragma once

#include "modifier/appearance.h"

// A plain wait of a given duration: the black hole's pulling phase, and a
// pause wherever a queue of appearances needs one. Finished once more than
// the duration has passed.
class Performance : public Appearance
{
public:
    explicit Performance(float duration)
        : mDuration(duration)
    {
        mTypeName = "performance";
    }

    void update(float dt) override { mElapsed += dt; }
    void render() override {}
    void apply() override {}
    bool isFinished() override { return mElapsed > mDuration; }
    void start() override {}

    float getRemaining() const { return mDuration - mElapsed; }

private:
    float mDuration;
    float mElapsed = 0.0f;
};

/*
 * Runs one of three steps per frame: a pending refill comes first, then discharge while firing,
 * then regeneration.
 */
#include "level/barenergy.h"

#include <cmath>
#include <cstdlib>

BarEnergy::BarEnergy() : BarShield("bar-energy-weapon", 24, 15, 5, 5, 0.2f, 1.2f, 29.0f, 67.0f) {}

void BarEnergy::logic()
{
    const float dt = frameTime();
    if (mPendingChange < 0) {
        shieldRefillStep(dt);
    } else if (mFiring) {
        if (mValue > 0)
            discharge(dt);
    } else if (getPercent() < mPercentScale) {
        regenerate(dt);
    }
}

void BarEnergy::discharge(float dt)
{
    Segment* segment = lastNotEmpty();
    if (!segment) {
        // With no segment lit, any units left in mValue are rounding remains.
        if (mValue != 0)
            mValue = 0;
        return;
    }
    const float loss = dt * 255.0f * mDischarge;
    if (loss >= 1.0f) {
        const int whole = static_cast<int>(loss);
        segment->level -= static_cast<float>(whole);
        mValue -= whole;
    } else {
        // Losses below one unit collect in fraction until they make a whole one.
        segment->fraction += loss;
    }
    if (segment->fraction >= 1.0f) {
        mValue -= 1;
        segment->fraction -= 1.0f;
        segment->level -= 1.0f;
    }
    if (segment->level <= 0.0f) {
        // Restores units the segment did not have: going from 2 to -2 gives 2 back to mValue.
        mValue += std::abs(static_cast<int>(segment->level));
        segment->level = 0.0f;
        segment->fraction = 0.0f;
    }
    setAlpha(*segment, static_cast<int>(segment->level));
}

/*
 * Adds self-regeneration to the segmented bar. Each logic pass settles the pending change first
 * and regenerates only once none is left, so a hit drains fully before recovery begins.
 */
#include "level/barshield.h"

namespace {

constexpr float kShieldDrainRate = 6.0f;

}  // namespace

BarShield::BarShield() : BarShield("bar-shield", 26, 9, 5, 18, kShieldDrainRate, 0.2f, 13.0f, 61.0f) {}

BarShield::BarShield(const char* source, int segments, int width, int height, int lastHeight, float drainRate,
                     float regeneration, float columnX, float columnY)
    : BarArmo(source, segments, width, height, lastHeight, drainRate),
      mRegeneration(regeneration),
      mColumnX(columnX),
      mColumnY(columnY)
{
}

void BarShield::renderHud()
{
    renderColumn(mColumnX, mColumnY);
}

void BarShield::logic()
{
    const float dt = frameTime();
    if (mPendingChange > 0)
        drainStep(dt);
    else if (mPendingChange < 0)
        shieldRefillStep(dt);
    runRepairFlash(dt);
    if (mPendingChange == 0 && getPercent() < 100)
        regenerate(dt);
}

void BarShield::regenerate(float dt)
{
    Segment* segment = firstNotFull();
    if (!segment)
        return;
    const float gain = dt * 255.0f * mRegeneration;
    if (gain >= 1.0f) {
        const int whole = static_cast<int>(gain);
        segment->level += static_cast<float>(whole);
        mValue += whole;
    } else {
        // At 0.2 segments per second a 0.016 s frame gains about 0.8 units. The level takes them
        // directly, while mValue, an integer, waits until fraction reaches one.
        segment->level += gain;
        segment->fraction += gain;
    }
    if (segment->fraction >= 1.0f) {
        mValue += 1;
        segment->fraction -= 1.0f;
    }
    if (segment->level >= 255.0f) {
        // Takes back units beyond a full segment: a level of 257 lowers mValue by 2.
        mValue += 255 - static_cast<int>(segment->level);
        segment->level = 255.0f;
        segment->fraction = 0.0f;
    }
    setAlpha(*segment, static_cast<int>(segment->level));
}

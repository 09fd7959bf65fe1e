/*
 * Moves the alpha of a list of text records towards 255 or 0 and copies it into their widgets'
 * foreground colours. One update steps every record, so only their own delays stagger them; apply
 * then removes finished ones, and the fade ends when the list is empty.
 */
#include "appearance/aboutplanetfade.h"

#include "brief/faderecord.h"

#include <guichan/color.hpp>
#include <guichan/widget.hpp>

#include <algorithm>

AboutPlanetFade::AboutPlanetFade(const std::vector<FadeRecord*>& records, float rate, int direction)
    : mRecords(records)
    , mRate(rate)
    , mDirection(direction)
{
}

void AboutPlanetFade::step(FadeRecord& record, float dt) const
{
    record.mTimer += dt;
    const float delay = mDirection > 0 ? record.mFadeInDelay : record.mFadeOutDelay;
    if (record.mTimer >= delay) {
        // Holding the timer at the delay keeps the condition true on later passes. At 1100 per
        // second, a pass of 0.01 s then adds 11 alpha.
        record.mTimer = delay;
        if (mDirection > 0) {
            record.mAlpha = std::min(record.mAlpha + mRate * dt, 255.0f);
        } else {
            record.mAlpha = std::max(record.mAlpha - mRate * dt, 0.0f);
        }
    }
    if (record.mWidget) {
        gcn::Color colour = record.mWidget->getForegroundColor();
        colour.a = static_cast<int>(record.mAlpha);
        record.mWidget->setForegroundColor(colour);
    }
}

bool AboutPlanetFade::done(const FadeRecord& record) const
{
    return mDirection > 0 ? record.mAlpha >= 255.0f : record.mAlpha <= 0.0f;
}

void AboutPlanetFade::update(float dt)
{
    // The fade-in walks the texts from the last one up.
    if (mDirection > 0) {
        for (auto it = mRecords.rbegin(); it != mRecords.rend(); ++it) {
            step(**it, dt);
        }
    } else {
        for (FadeRecord* record : mRecords) {
            step(*record, dt);
        }
    }
}

void AboutPlanetFade::apply()
{
    for (auto it = mRecords.begin(); it != mRecords.end(); ++it) {
        if (done(**it)) {
            (*it)->mTimer = 0.0f;
            // The erase invalidates the iterator, so the loop must stop here. The timer is zeroed
            // first because the record outlives this fade and a later one counts its delay from
            // it.
            mRecords.erase(it);
            return;
        }
    }
}

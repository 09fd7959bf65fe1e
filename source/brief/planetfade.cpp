/*
 * Holds at most one fade effect and advances it by the frame time. Starting a fade destroys the
 * previous one, which then no longer reports.
 */
#include "brief/planetfade.h"

#include "appearance/fadeineffect.h"
#include "appearance/fadeouteffect.h"

PlanetFade::PlanetFade() = default;
PlanetFade::~PlanetFade() = default;

void PlanetFade::fadeIn(hgeSprite* sprite, float speed)
{
    mEffect = std::make_unique<FadeInEffect>(sprite);
    mEffect->setSpeed(speed);
}

void PlanetFade::fadeOut(hgeSprite* sprite, float speed, Listener* listener)
{
    mEffect = std::make_unique<FadeOutEffect>(sprite, listener);
    mEffect->setSpeed(speed);
}

void PlanetFade::stop()
{
    mEffect.reset();
}

void PlanetFade::update(float dt)
{
    if (!mEffect) {
        return;
    }
    // The listener may start the next fade from inside the end report.
    Effect* running = mEffect.get();
    running->update(dt);
    // The pointers are compared first, because an effect replaced by the listener is already
    // destroyed and its successor must be kept.
    if (mEffect.get() == running && running->isFinished()) {
        mEffect.reset();
    }
}

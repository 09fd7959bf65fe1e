/*
 * Drives a ring of lamps through a repeating cycle of lighting, blinking and going dark. update
 * lights the lamps in turn, and the last one starts a chain of timers whose names come back to
 * onAction. Each event there sets up the next, until "stop-blink" resets the lamps and update
 * begins again. The timers and fades are modifiers of this object, so the chain depends on update
 * and process reaching them.
 */
#include "platform/platformrhomb.h"

#include "hge/hgeparticle.h"
#include "hge/hgesprite.h"
#include "modifier/alphamodifier.h"
#include "modifier/timermodifier.h"
#include "platform/platformsteps.h"
#include "resourcemanager.h"

namespace {

constexpr float kCentre = 40.0f;
constexpr float kFadeSpeed = 550.0f;
constexpr float kAllLitPause = 0.4f;
constexpr float kBlinkPause = 0.6f;
constexpr float kDarkPause = 0.8f;
constexpr int kBlinksPerCycle = 3;

constexpr float kLampPlaces[8][2] = {{33, 7}, {53, 13}, {59, 33}, {54, 53}, {33, 59}, {13, 54}, {7, 34}, {13, 13}};

}  // namespace

PlatformRhomb::PlatformRhomb()
{
    ResourceManager* resources = ResourceManager::instance();
    mOverlay.reset(resources->getSprite("lamp-all", true, true));
    mParticles.reset(resources->getParticle("platform-rhomb", true, true));
    for (std::size_t i = 0; i < mLamps.size(); ++i) {
        mLamps[i].x = kLampPlaces[i][0];
        mLamps[i].y = kLampPlaces[i][1];
        mLamps[i].sprite.reset(resources->getSprite("lamp", true, true));
    }
}

PlatformRhomb::~PlatformRhomb() = default;

void PlatformRhomb::setPosition(float x, float y)
{
    // FireAt restarts the glow at the new centre; from then on update only moves it.
    mParticles->FireAt(x + kCentre, y + kCentre);
    AbstractPlatform::setPosition(x, y);
}

bool PlatformRhomb::allLampsLit() const
{
    for (const Lamp& lamp : mLamps) {
        if (!lamp.lit)
            return false;
    }
    return true;
}

void PlatformRhomb::resetLamps()
{
    for (Lamp& lamp : mLamps) {
        lamp.lit = false;
        // Without this the next cycle would find each timer already past the delay and light a
        // lamp on every update.
        lamp.timer = 0.0f;
        lamp.sprite->SetColor(0xFFFFFFFF);
    }
}

void PlatformRhomb::update(float dt)
{
    AbstractPlatform::update(dt);
    if (mY < -(mHeight + kFarAboveMargin))
        return;
    updateModifiers(dt);
    // Only the next lamp in line counts, so a long frame lights one lamp.
    for (Lamp& lamp : mLamps) {
        if (lamp.lit)
            continue;
        // The test precedes the addition: with a dt of 0.06 the timer reaches 0.24 on the fourth
        // update and the lamp lights on the fifth. The next lamp starts counting only on the
        // update after that.
        if (lamp.timer > mLampDelay) {
            lamp.lit = true;
            // True only on the update that lights the last lamp, since lit lamps are skipped
            // above, so one timer starts per cycle.
            if (allLampsLit())
                addModifier(new TimerModifier("hide-circle", this, kAllLitPause));
        } else {
            lamp.timer += dt;
        }
        break;
    }
    // The true flag shifts the living particles along with the emitter, so the glow does not trail
    // behind a moving installation.
    mParticles->MoveTo(mX + kCentre, mY + kCentre, true);
    mParticles->Update(dt);
}

void PlatformRhomb::render()
{
    if (mY < -(mHeight + kFarAboveMargin))
        return;
    AbstractPlatform::render();
    for (const Lamp& lamp : mLamps) {
        if (lamp.lit)
            lamp.sprite->Render(mX + lamp.x, mY + lamp.y);
    }
    mOverlay->Render(mX, mY);
    mParticles->Render();
}

void PlatformRhomb::process()
{
    PlatformSteps::processThenModifiers(*this, *this);
}

void PlatformRhomb::onAction(const std::string& name)
{
    if (name == "show-circle") {
        for (Lamp& lamp : mLamps)
            addModifier(new AlphaModifier(lamp.sprite.get(), kFadeSpeed, 1, false));
        addModifier(new TimerModifier("hide-circle", this, kBlinkPause));
    } else if (name == "hide-circle") {
        for (Lamp& lamp : mLamps)
            addModifier(new AlphaModifier(lamp.sprite.get(), kFadeSpeed, -1, false));
        // The first "hide-circle" comes from update and the next two from "show-circle". Counts 1
        // and 2 bring the ring back; count 3 starts over from 0 and leads to "stop-blink".
        if (++mBlinks >= kBlinksPerCycle) {
            mBlinks = 0;
            addModifier(new TimerModifier("stop-blink", this, kDarkPause));
        } else {
            addModifier(new TimerModifier("show-circle", this, kBlinkPause));
        }
    } else if (name == "stop-blink") {
        resetLamps();
    }
}

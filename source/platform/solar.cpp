/*
 * Runs a beam that fades in and out through its own events. The first process within range raises
 * "show"; cycleBeam then queues a wait and a fade whose end raises "hide", which queues the
 * reverse fade ending in "show" again. "init" has to come first, since it clears mShown and the
 * beam's alpha.
 */
#include "platform/solar.h"

#include "entity/entity.h"
#include "hge/hgeanim.h"
#include "modifier/alphamodifier.h"
#include "modifier/sequencemodifier.h"
#include "modifier/timermodifier.h"
#include "platform/panelrules.h"
#include "platform/platformsteps.h"

#include <hge.h>

namespace {

constexpr float kBeamFadeSpeed = 200.0f;
constexpr float kMostWait = 4.0f;
// HGEANIM_FWD | HGEANIM_LOOP | HGEANIM_PINGPONG: back and forth.
constexpr int kPingPongLoop = 6;

}  // namespace

Solar::Solar()
{
    setRules(nullptr, nullptr, &PlatformRules::kPanelRender);
}

void Solar::update(float dt)
{
    PlatformSteps::updateThenModifiers(*this, *this, dt);
}

void Solar::process()
{
    // Farther above the screen the platform step is skipped, but the modifiers are still
    // processed.
    if (mY >= -(mHeight + kFarAboveMargin)) {
        // mShown lets this start the cycle once; later "show" events come from the fade.
        if (!mShown) {
            mShown = true;
            onAction("show");
        }
        AbstractPlatform::process();
    }
    processModifiers();
}

void Solar::cycleBeam(const char* waitEvent, int direction, const char* fadeEvent)
{
    PlatformAnimation* light = findAnimation("solar-light");
    if (!light || !light->mEntity->getAnimation())
        return;
    auto* sequence = new SequenceModifier();
    sequence->addModifier(new TimerModifier(waitEvent, this, mHge->Random_Float(0.0f, kMostWait)));
    auto* fade = new AlphaModifier(light->mEntity->getAnimation(), kBeamFadeSpeed, direction, false);
    fade->setListener(this);
    fade->setId(fadeEvent);
    sequence->addModifier(fade);
    light->mEntity->addModifier(sequence);
}

void Solar::onAction(const std::string& name)
{
    if (name == "init") {
        mShown = false;
        PlatformAnimation* light = findAnimation("solar-light");
        if (light && light->mEntity->getAnimation()) {
            hgeAnimation* animation = light->mEntity->getAnimation();
            animation->SetMode(kPingPongLoop);
            // With 8 frames the draw is 1 to 8, so the start frame is 0 to 7.
            animation->SetFrame(mHge->Random_Int(1, animation->GetFrames()) - 1);
            animation->SetColor(0x00FFFFFF);
        }
    } else if (name == "show") {
        cycleBeam("start-sound", 1, "hide");
    } else if (name == "hide") {
        cycleBeam("stop-sound", -1, "show");
    } else if (name == "explode") {
        if (PlatformAnimation* light = findAnimation("solar-light")) {
            // Dropping the queued sequence also drops its closing event, so the cycle ends here.
            light->mEntity->removeAllModifiers();
            light->mEntity->mVisible = false;
        }
    }
}

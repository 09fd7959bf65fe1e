/*
 * Runs a loop of events: "wait" arms a timer, "show" reveals the beam and starts its fade, and the
 * end of the fade brings "hide", which waits again. "init" starts the loop only if the beam has an
 * animation.
 */
#include "platform/light.h"

#include "entity/entity.h"
#include "hge/hgeanim.h"
#include "helper/utilsgeometry.h"
#include "modifier/alphamodifier.h"
#include "modifier/timermodifier.h"
#include "platform/platformsteps.h"

#include <cstdlib>

namespace {

constexpr float kShortestWait = 2.0f;
constexpr float kLongestWait = 5.0f;
constexpr float kFlashFade = 1500.0f;
constexpr float kScreenHeight = 768.0f;
// How far below the screen a beam pointing up, or sideways, still shows.
constexpr float kBeamUp = 256.0f;
constexpr float kBeamSideways = 128.0f;

}  // namespace

void Light::update(float dt)
{
    PlatformSteps::updateThenModifiers(*this, *this, dt);
}

void Light::render()
{
    AbstractPlatform::render();
    renderModifiers();
}

void Light::process()
{
    PlatformSteps::processThenModifiers(*this, *this);
}

void Light::updateScreenState()
{
    if (mY + mHeight < 0.0f) {
        mScreenState = Above;
        return;
    }
    if (mY < 0.0f) {
        mScreenState = Entering;
        return;
    }
    if (mY <= kScreenHeight) {
        mScreenState = OnScreen;
        return;
    }
    PlatformAnimation* light = findAnimation("light");
    // Whole degrees are compared, and a missing beam counts as 90, which adds no reach.
    const int angle = light && light->mEntity ? static_cast<int>(light->mEntity->mAngle) : 90;
    float reach = 0.0f;
    if (angle == 270)
        reach = kBeamUp;
    else if (angle == 0 || angle == 180)
        reach = kBeamSideways;
    // At 270 the lamp is gone once mY passes 1024, at 0 or 180 once it passes 896, otherwise right
    // below 768. Until then the state keeps its last value.
    if (mY - reach > kScreenHeight)
        mScreenState = Gone;
}

void Light::onAction(const std::string& name)
{
    PlatformAnimation* light = findAnimation("light");
    Entity* beam = light ? light->mEntity.get() : nullptr;
    if (name == "init") {
        if (!beam || !beam->getAnimation())
            return;
        beam->mAngle = Utils::normalizeAngle(numberProperty("angleLight"));
        beam->getAnimation()->SetMode(HGEANIM_PINGPONG | HGEANIM_LOOP);
        // White with zero alpha: the beam starts fully transparent.
        beam->getAnimation()->SetColor(0x00FFFFFF);
        beam->mVisible = false;
        onAction("wait");
    } else if (name == "wait") {
        addModifier(new TimerModifier("show", this, mHge->Random_Float(kShortestWait, kLongestWait)));
    } else if (name == "show") {
        // Returning here arms no new timer, so the loop ends if the beam has gone.
        if (!beam || !beam->getAnimation())
            return;
        beam->mVisible = true;
        auto* fade = new AlphaModifier(static_cast<hgeSprite*>(beam->getAnimation()), kFlashFade, -1, false);
        // The id is the event name that reaches onAction when the fade is over, so it must match
        // the "hide" branch.
        fade->setId("hide");
        fade->setListener(this);
        beam->addModifier(fade);
    } else if (name == "hide") {
        if (!beam)
            return;
        beam->mVisible = false;
        onAction("wait");
    }
}

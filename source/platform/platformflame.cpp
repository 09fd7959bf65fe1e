/*
 * Drives a flame through a loop of timed events in the installation's own modifier list.
 * "flame-scale-up" queues "flame-scale-down" and that queues the next rise, while each step also
 * scales the flame and shows or hides "boundingbox". With the property "always" the first rise
 * comes straight from "init" and queues nothing. "engine-explode" breaks the loop by emptying the
 * modifier list.
 */
#include "platform/platformflame.h"

#include "enemy/part/abstractpart.h"
#include "entity/entity.h"
#include "hge/hgeanim.h"
#include "modifier/alphamodifier.h"
#include "modifier/scalemodifier.h"
#include "modifier/timermodifier.h"
#include "platform/platformsteps.h"

#include <hge.h>

#include <cstdlib>

namespace {

constexpr float kDownScale = 0.7f;
constexpr float kScaleSpeed = 20.0f;
constexpr float kUpSeconds = 3.0f;
constexpr float kDownSeconds = 2.0f;
constexpr float kFadeSpeed = 450.0f;

// The flame is drawn under the body, its wrecks and its parts, whatever the
// visible flag says.
const PlatformRenderRule kFlameRender = [] {
    using Layer = PlatformRenderRule::Layer;
    PlatformRenderRule rule;
    rule.testVisible = false;
    // End fills the slots that are left over.
    rule.order = {Layer::Animations, Layer::Sprite, Layer::Effects, Layer::Decorations,
                  Layer::Parts,      Layer::End,    Layer::End};
    return rule;
}();

}  // namespace

PlatformFlame::PlatformFlame()
{
    setRules(nullptr, nullptr, &kFlameRender);
}

void PlatformFlame::update(float dt)
{
    PlatformSteps::updateThenModifiers(*this, *this, dt);
}

void PlatformFlame::process()
{
    // The body's and the modifiers' process steps both wait until the installation is near enough
    // to the screen's top.
    if (mY < -(mHeight + kFarAboveMargin))
        return;
    PlatformSteps::processThenModifiers(*this, *this);
}

void PlatformFlame::updateScreenState()
{
    PlatformSteps::updateScreenStateWhole(*this);
}

void PlatformFlame::showBoundingBox(bool shown)
{
    if (AbstractPart* box = findPart("boundingbox"))
        box->mVisible = shown;
}

void PlatformFlame::scaleFlame(int direction)
{
    const float scale = mUpScale;
    PlatformAnimation* flame = findAnimation("flame");
    if (!flame)
        return;
    Entity* entity = flame->mEntity.get();
    // Direction 1 grows the flame from 0.7 to the "scale" property and -1 shrinks it back; "init"
    // must have read the property first.
    entity->addModifier(new ScaleModifier(direction, entity, kScaleSpeed, kDownScale, scale));
    // The doubling on the way up is undone by the halving on the way down, so the speed does not
    // drift over the cycles: 12 becomes 24, then 12 again.
    if (hgeAnimation* animation = entity->getAnimation())
        animation->SetSpeed(direction > 0 ? animation->GetSpeed() * 2.0f : animation->GetSpeed() / 2.0f);
}

void PlatformFlame::onAction(const std::string& name)
{
    // Any text that is not empty turns this on. It is read afresh at each event.
    const bool always = !getProperty("always", false).empty();
    if (name == "init") {
        mUpScale = numberProperty("scale");
        if (PlatformAnimation* flame = findAnimation("flame"))
            flame->mEntity->setScale(kDownScale);
        if (always) {
            onAction("flame-scale-up");
        } else {
            // The first rise comes after a random 1 to 3 s, so burners placed together need not
            // flare in step; the box stays hidden until then.
            addModifier(new TimerModifier("flame-scale-up", this, mHge->Random_Float(1.0f, 3.0f)));
            showBoundingBox(false);
        }
        mWidth = 512.0f;
        mHeight = 384.0f;
    } else if (name == "flame-scale-up") {
        scaleFlame(1);
        if (!always)
            addModifier(new TimerModifier("flame-scale-down", this, kUpSeconds));
        showBoundingBox(true);
    } else if (name == "flame-scale-down") {
        scaleFlame(-1);
        addModifier(new TimerModifier("flame-scale-up", this, kDownSeconds));
        showBoundingBox(false);
    } else if (name == "engine-explode") {
        // Drops the waiting timer too; otherwise the next "flame-scale-up" would bring the box
        // back.
        removeAllModifiers();
        showBoundingBox(false);
        if (PlatformAnimation* flame = findAnimation("flame")) {
            Entity* entity = flame->mEntity.get();
            // A scaling still under way is dropped before the fade is added.
            entity->removeAllModifiers();
            if (hgeAnimation* animation = entity->getAnimation())
                entity->addModifier(new AlphaModifier(animation, kFadeSpeed, -1, false));
        }
    }
}

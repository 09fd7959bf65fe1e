/*
 * Sets up the plant once, on "init": two parts get a rotation modifier and the glow animation is
 * enlarged about its hot spot. After that the shared platform steps drive it, and the render rule
 * fixes the drawing order.
 */
#include "platform/smeltery.h"

#include "enemy/part/abstractpart.h"
#include "entity/entity.h"
#include "hge/hgeanim.h"
#include "modifier/rotationmodifier.h"
#include "platform/platformsteps.h"

namespace {

constexpr float kTurnSpeed = 20.0f;
constexpr float kGlowScale = 1.7f;
constexpr float kGlowHotSpot = 64.0f;

const PlatformRenderRule kRender = [] {
    using Layer = PlatformRenderRule::Layer;
    PlatformRenderRule rule;
    rule.testVisible = false;
    // Animations come last, which lays the glow over the turning parts; End fills the two places
    // left.
    rule.order = {Layer::Sprite, Layer::Effects, Layer::Decorations, Layer::Parts,
                  Layer::Animations, Layer::End, Layer::End};
    return rule;
}();

}  // namespace

Smeltery::Smeltery()
{
    setRules(nullptr, nullptr, &kRender);
}

void Smeltery::update(float dt)
{
    PlatformSteps::updateThenModifiers(*this, *this, dt);
}

void Smeltery::process()
{
    PlatformSteps::processThenModifiers(*this, *this);
}

void Smeltery::onAction(const std::string& name)
{
    if (name != "init")
        return;
    for (const char* turning : {"molten", "fog"}) {
        // A part the platform does not have is skipped, as is the glow below.
        if (AbstractPart* part = findPart(turning))
            part->addModifier(new RotationModifier(part, kTurnSpeed, -1.0f, 1));
    }
    if (PlatformAnimation* glow = findAnimation("molten2")) {
        if (glow->mEntity && glow->mEntity->getAnimation()) {
            glow->mEntity->getAnimation()->SetHotSpot(kGlowHotSpot, kGlowHotSpot);
            glow->mEntity->setScale(kGlowScale);
        }
    }
}

/*
 * Turns three named actions into fades: onAction looks the name up in a small table, finds the
 * paired animation and adds an alpha modifier to its entity. Other names do nothing. The
 * constructor sets only the render rule, so hits and logic steps keep the base rows.
 */
#include "platform/energo.h"

#include "entity/entity.h"
#include "hge/hgeanim.h"
#include "modifier/alphamodifier.h"

namespace {

constexpr float kFadeSpeed = 300.0f;

struct Section
{
    const char* event;
    const char* animation;
};

constexpr Section kSections[] = {{"explode-up", "up"}, {"explode-middle", "middle"}, {"explode-down", "down"}};

}  // namespace

const PlatformRenderRule Energo::kRender = [] {
    using Layer = PlatformRenderRule::Layer;
    PlatformRenderRule rule;
    rule.testVisible = false;
    // Layers are drawn in list order, so Animations must follow Parts for the glow to cover them.
    rule.order = {Layer::Sprite, Layer::Decorations, Layer::Effects, Layer::Parts,
                  Layer::Animations, Layer::End, Layer::End};
    return rule;
}();

Energo::Energo()
{
    setRules(nullptr, nullptr, &kRender);
}

void Energo::onAction(const std::string& name)
{
    for (const Section& section : kSections) {
        if (name != section.event)
            continue;
        // A file without that section has nothing to fade.
        PlatformAnimation* animation = findAnimation(section.animation);
        if (!animation || !animation->mEntity || !animation->mEntity->getAnimation())
            return;
        animation->mEntity->addModifier(new AlphaModifier(static_cast<hgeSprite*>(animation->mEntity->getAnimation()), kFadeSpeed, -1, false));
        return;
    }
}

/*
 * Builds a shared draw rule that skips the visibility test and draws sprite first, animations
 * last; End fills the spare slots.
 */
#include "platform/panelrules.h"

namespace PlatformRules {

const PlatformRenderRule kPanelRender = [] {
    using Layer = PlatformRenderRule::Layer;
    PlatformRenderRule rule;
    rule.testVisible = false;
    rule.order = {Layer::Sprite, Layer::Decorations, Layer::Effects, Layer::Parts,
                  Layer::Animations, Layer::End,     Layer::End};
    return rule;
}();

}  // namespace PlatformRules

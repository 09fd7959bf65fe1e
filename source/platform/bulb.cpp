/*
 * On "init" adds one blink modifier to the "bulb" part; when that part is missing, is no
 * PartSprite or has no sprite, the lamp silently stays unblinking.
 */
#include "platform/bulb.h"

#include "enemy/part/partsprite.h"
#include "modifier/repeatsequencemodifier.h"
#include "platform/platformsteps.h"

#include <hge.h>

namespace {

constexpr float kSlowest = 400.0f;
constexpr float kFastest = 800.0f;

}  // namespace

void Bulb::onAction(const std::string& name)
{
    if (name != "init")
        return;
    auto* bulb = dynamic_cast<PartSprite*>(findPart("bulb"));
    if (!bulb || !bulb->getSprite())
        return;
    bulb->addModifier(PlatformSteps::blink(bulb->getSprite(), mHge->Random_Float(kSlowest, kFastest), false));
}

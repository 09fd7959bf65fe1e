#include "platform/platformstone.h"

#include "platform/platformsteps.h"

namespace {

// Shots still active after their hit are tested and deal damage too; the
// shot's own part test is never asked; a gun plays the hit sound at once and
// takes damage once its top edge is inside the screen; a head plays it only
// when it survives the hit.
const PlatformHitRule kStoneHit = [] {
    PlatformHitRule rule;
    rule.testActive = false;
    rule.askPart = PlatformHitRule::AskPart::Never;
    rule.gunLine = PlatformHitRule::GunLine::TopEdge;
    rule.polygonSound = PlatformHitRule::Sound::WhenSurvives;
    rule.damageNeedsSpentShot = false;
    return rule;
}();

}  // namespace

PlatformStone::PlatformStone()
{
    setRules(&kStoneHit, nullptr, nullptr);
}

bool PlatformStone::isUserProtected()
{
    return PlatformSteps::isUserProtectedGodOnly();
}

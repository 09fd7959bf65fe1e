/*
 * Defines the rule rows that installation classes share: three default-constructed ones for the
 * base walks, and one that names only what turning machines do differently.
 */
#include "platform/platformrules.h"

namespace PlatformRules {

const PlatformHitRule kBaseHit{};
const PlatformProcessRule kBaseProcess{};
const PlatformRenderRule kBaseRender{};

const PlatformProcessRule kTurningMachineProcess = [] {
    PlatformProcessRule rule;
    rule.shipFrom = PlatformProcessRule::ShipFrom::Cursor;
    rule.protection = PlatformProcessRule::Protection::GodOnly;
    rule.wreck = PlatformProcessRule::Wreck::TurningEntity;
    rule.turnExplosionPoints = true;
    rule.arming = PlatformProcessRule::Arming::FirstZone;
    return rule;
}();

}  // namespace PlatformRules

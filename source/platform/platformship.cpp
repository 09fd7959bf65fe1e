/*
 * Gives this installation its own row for the logic step. The row has static storage, so the
 * pointer handed to setRules outlives every installation.
 */
#include "platform/platformship.h"

namespace {

const PlatformProcessRule kProcess = [] {
    PlatformProcessRule rule;
    rule.processDecorations = false;
    rule.shipFrom = PlatformProcessRule::ShipFrom::Cursor;
    rule.protection = PlatformProcessRule::Protection::None;
    rule.wreck = PlatformProcessRule::Wreck::SpriteOneOrTwo;
    rule.arming = PlatformProcessRule::Arming::RaiseAtOnce;
    return rule;
}();

}  // namespace

PlatformShip::PlatformShip()
{
    setRules(nullptr, &kProcess, nullptr);
}

/*
 * Sends a newly built ship on its way by attaching modifiers, so the call returns at once and the
 * flight plays out in later updates. The ship gets a sequence of a straight move followed by
 * circling. Its main part gets separate growth and turn modifiers that run alongside.
 */
#include "enemy/shiplaunch.h"

#include "enemy/bossparts.h"
#include "enemy/compositeenemy.h"
#include "enemy/part/abstractpart.h"
#include "helper/utilsgeometry.h"
#include "modifier/ellipsemodifier.h"
#include "modifier/movemodifier.h"
#include "modifier/rotationlimitmodifier.h"
#include "modifier/scalemodifier.h"
#include "modifier/sequencemodifier.h"

#include <hge.h>

#include <algorithm>

namespace ShipLaunch {

namespace {

constexpr float kGrowth = 1.0f;

}  // namespace

void launch(CompositeEnemy& ship, float x, float y, const Record& record)
{
    ship.setPosition(x, y);
    ship.setSpeed(record.speed);
    const float targetX = ship.mHge->Random_Float(record.left, record.right);
    const float targetY = ship.mHge->Random_Float(record.top, record.bottom);
    const float distance = Utils::distance(x, y, targetX, targetY);
    auto* flight = new SequenceModifier();
    auto* move = new MoveModifier(&ship, record.speed, Utils::angleTo(x, y, targetX, targetY), distance);
    // The id and listener sit on the move, not on the sequence, so the event comes on arrival,
    // before the circling.
    move->setId(record.endEvent);
    move->setListener(&ship);
    flight->addModifier(move);
    flight->addModifier(new EllipseModifier(&ship, record.hoverX, record.hoverY, record.hoverTurn));
    ship.addModifier(flight);

    AbstractPart* part = ship.findPart(record.part);
    // The flight is already attached here, so a ship without the part still flies.
    if (!part)
        return;
    if (record.unturnedShots)
        part->mRotateWeapon = false;
    if (record.setPartAngle)
        BossParts::turnTo(*part, record.partAngle);
    auto* grow = new ScaleModifier(1, part, kGrowth, record.growFrom, 1.0f);
    if (record.grownEvent) {
        grow->setId(record.grownEvent);
        grow->setListener(&ship);
    }
    part->addModifier(grow);
    // One swing that ends as the ship arrives.
    const float seconds = std::max(distance / record.speed, 0.001f);
    auto* turn = new RotationLimitModifier(part, record.turn / seconds, record.turn);
    turn->setDirection(record.turnDirection);
    turn->setSwingCount(1);
    part->addModifier(turn);
}

}  // namespace ShipLaunch

#pragma once

#include "helper/pathpoint.h"

class AbstractPart;
class AbstractWeapon;
class CompositeEnemy;

// The hit loop of the shell-less composite enemies (the Mite, the
// Projectile, the Cargo): a shot outside the enemy's bounding rectangle
// touches nothing; inside, every visible part in list order is offered to
// the hook, which says where to test it and what a hit does. The loop never
// stops at the first hit: overlapping parts are all hit by the same shot.
namespace PartHits {

class Hook
{
public:
    virtual ~Hook() = default;
    // Whether the part is tested at all (besides being visible).
    virtual bool takes(const AbstractPart& part) const { return true; }
    // The shot's point in the part's unturned frame.
    virtual PathPoint testPoint(const AbstractPart& part, float x, float y) const { return PathPoint{x, y, 0}; }
    virtual void onHit(AbstractPart& part, AbstractWeapon& shot) = 0;
};

void run(CompositeEnemy& enemy, AbstractWeapon& shot, Hook& hook);

// What a hit part takes: the shot bursts on the enemy; unless
// onlyWhenSpent finds the shot still active afterwards, the hit sound plays,
// the part loses the shot's damage and flashes red. True when it did.
bool strike(CompositeEnemy& enemy, AbstractPart& part, AbstractWeapon& shot, bool onlyWhenSpent);

}  // namespace PartHits

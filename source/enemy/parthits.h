#pragma once

#include "helper/pathpoint.h"

#include <span>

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

// The hit test of the bosses that carry child installations, once the
// children have had the shot: the common gate (active shot, full scale,
// solid enemy); a point-testing shot must lie in the bounding rectangle;
// the shot's own enemy test first unless it is a nuclear ring (or, with
// blackHoleSkipsQuery, a black hole); then every visible damageable part
// under it takes the hit with a damage explosion. A hit on the burning
// `hull` flashes the `hullFlashes` too (null entries are parts shot off).
void hitCarrier(CompositeEnemy& enemy, AbstractWeapon& shot, bool blackHoleSkipsQuery,
                const AbstractPart* hull = nullptr, std::span<AbstractPart* const> hullFlashes = {});

}  // namespace PartHits

#pragma once

#include "helper/hitgrid.h"
#include "levellists.h"

#include <cstddef>
#include <initializer_list>
#include <vector>

class AbstractEnemy;
class AbstractPlatform;
class AbstractWeapon;

// The player's shots against the enemies and installations of one collision
// pass. The targets are binned once per pass by the boxes their own hit
// tests cover; each shot is then offered, in list order (enemies first,
// installations after), only the targets whose box holds its point. The
// pairs that meet and the order of their effects are those of offering
// every shot to every target: a shot stops being offered once it explodes
// (every hit test refuses it then), rings and other shots that hit away
// from their point meet every target, and a shot moved by a hit meets every
// target after that one.
class ShotHits
{
public:
    ShotHits();

    // Bins the live enemies and the installations that are not above the
    // screen, in list order.
    void prepare(const EnemyList& enemies, std::initializer_list<const PlatformList*> platforms);
    // Offers each shot to the prepared targets; installations only when
    // withPlatforms is set.
    void offer(const WeaponList& shots, bool withPlatforms);

    // hitBy calls made by the last offers, for the benchmarks and tests.
    std::size_t calls() const { return mCalls; }

    // The box of every shot position an installation's hit test can take
    // (parts' rings and shapes, fly zones); false when it has none.
    static bool platformBounds(const AbstractPlatform& platform, float& left, float& top, float& right,
                               float& bottom);

private:
    struct Target
    {
        AbstractEnemy* enemy;
        AbstractPlatform* platform;
    };

    void offerShot(AbstractWeapon& shot, std::size_t targetCount);
    // Returns false when the shot need meet no further target.
    bool meet(AbstractWeapon& shot, std::size_t target);

    HitGrid mGrid;
    std::vector<Target> mTargets;
    std::size_t mEnemyCount = 0;
    std::size_t mCalls = 0;
};

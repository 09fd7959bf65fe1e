// The missile half of the weapon creator: the launcher entries and the
// fragments of a bursting Fragmentary01.

#include "helper/weaponcreator.h"
#include "helper/datanumber.h"

#include "helper/stream.h"
#include "helper/utilsgeometry.h"
#include "log.h"
#include "resourcemanager.h"
#include "weapon/blackhole.h"
#include "weapon/fragmentary01.h"
#include "weapon/homing01.h"
#include "weapon/homing02.h"
#include "weapon/nuclearweapon.h"
#include "weapon/simple01.h"
#include "weapondescription.h"

#include <cmath>
#include <string_view>

namespace {

// Both ends count, so takenBy has 38 - 34 + 1 = 5 columns. Widening the range adds a column to
// every row of kMissiles, and one left unfilled reads as false.
constexpr int kFirstLauncher = 34;
constexpr int kLastLauncher = 38;

enum class Missile { Simple, Homing, Fragmentary, Nuclear, BlackHole };

struct MissileName
{
    std::string_view name;
    Missile missile;
    // The launchers that take it, "launcher-01" first.
    bool takenBy[kLastLauncher - kFirstLauncher + 1];
};

// The column is the item less 34. Item 34 takes only the first two missiles, item 36 all but
// black-hole, and item 37 all but nuclear-01.
constexpr MissileName kMissiles[] = {
    {"simple-01", Missile::Simple, {true, true, true, true, true}},
    {"homing-01", Missile::Homing, {true, true, true, true, true}},
    {"fragmentary-01", Missile::Fragmentary, {false, true, true, true, true}},
    {"nuclear-01", Missile::Nuclear, {false, false, true, false, false}},
    {"black-hole", Missile::BlackHole, {false, false, false, true, false}},
};

// The nuclear ring's fade and growth per second; its damage stays its own.
constexpr float kNuclearFade = 300.0f;
constexpr float kNuclearGrowth = 10.0f;

// Fires one armed shot from each barrel of the side, and none if the side has no barrels. Shot
// must be constructible from x, y and an angle.
template <class Shot>
void onePerBarrel(WeaponList& shots, const WeaponDescription& description, int side, float x, float y)
{
    for (const Barrel& b : description.barrelsOf(side)) {
        auto* shot = new Shot(x + b.mX, y + b.mY, b.mAngle);
        shot->arm(description);
        // Decided at compile time, so the other missile classes need no mTurnRate.
        if constexpr (std::is_same_v<Shot, Homing01>)
            shot->mTurnRate = description.mRotationSpeed;
        shots.push_back(shot);
    }
}

}  // namespace

std::optional<WeaponList> WeaponCreator::createLauncherShots(int itemId, int slot, int mountSide, float x, float y)
{
    // This check also keeps the takenBy index below within its five columns.
    if (itemId < kFirstLauncher || itemId > kLastLauncher)
        return std::nullopt;
    MissileList* launcher = ResourceManager::instance()->getLauncher(itemId);
    // The level offers only the slots a launcher has; any other gives nothing.
    if (!launcher || slot < 0 || static_cast<std::size_t>(slot) >= launcher->size())
        return std::nullopt;
    const WeaponDescription& description = *(*launcher)[static_cast<std::size_t>(slot)];
    // The looks a shot asks for are named by its description's file.
    const DataNumber::SourceScope from({description.mFile, "weapon", description.mName});

    // The names in the table differ, so at most one row can match. An unknown missile and a known
    // one this launcher does not take both leave null.
    const MissileName* found = nullptr;
    for (const MissileName& entry : kMissiles) {
        if (entry.name == description.mName && entry.takenBy[itemId - kFirstLauncher])
            found = &entry;
    }
    if (!found)
        return std::nullopt;

    WeaponList shots;
    switch (found->missile) {
    case Missile::Simple:
        onePerBarrel<Simple01>(shots, description, mountSide, x, y);
        break;
    case Missile::Homing:
        onePerBarrel<Homing01>(shots, description, mountSide, x, y);
        break;
    case Missile::Fragmentary:
        onePerBarrel<Fragmentary01>(shots, description, mountSide, x, y);
        break;
    case Missile::BlackHole: {
        Stream::instance()->playEffect("shot-black-hole");
        const std::vector<Barrel>& barrels = description.barrelsOf(mountSide);
        if (!barrels.empty()) {
            // One hole per shot, from the first barrel, even if the side lists more.
            auto* hole = new BlackHole(x + barrels.front().mX, y + barrels.front().mY, barrels.front().mAngle);
            hole->arm(description);
            shots.push_back(hole);
        }
        break;
    }
    case Missile::Nuclear: {
        Stream::instance()->playEffect("nuclear");
        // The ring starts from the centre barrels whatever the mount side is.
        const std::vector<Barrel>& barrels = description.barrelsOf(1);
        if (!barrels.empty()) {
            // Left unarmed, so the description supplies only the barrel position.
            auto* ring = new NuclearWeapon("blast-wave-04", x + barrels.front().mX, y + barrels.front().mY);
            ring->mFade = kNuclearFade;
            ring->mGrowth = kNuclearGrowth;
            shots.push_back(ring);
        }
        break;
    }
    }
    // The list can be empty when the side has no barrels; that still differs from no list, which
    // means the launcher refused.
    return shots;
}

WeaponList WeaponCreator::createFragments(float x, float y, float angle)
{
    const WeaponDescription* description = ResourceManager::instance()->getWeapon("homing-02");
    if (!description)
        LOG_FATAL("Can not find weapon name homing-02" << DataNumber::origin());
    WeaponList fragments;
    // Only the number of barrels counts here; their offsets and angles are not used.
    const std::size_t count = description->barrelsOf(1).size();
    for (std::size_t i = 0; i < count; ++i) {
        // Five barrels give 150, 165, 180, 195 and 210 degrees from the burst's heading, centred
        // on the opposite direction. Another count shifts the centre, as the fan always starts at
        // 150.
        const float heading = angle + 150.0f + 15.0f * static_cast<float>(i);
        // The wrapped angle serves only the starting point. The fragment gets the plain sum, which
        // can pass 360: 270 + 150 = 420.
        const float radians = Utils::toRadians(Utils::normalizeAngle(Utils::normalizeAngle(heading)));
        // Each fragment starts 13 pixels out along its own heading, so they do not all start from
        // one point.
        auto* fragment = new Homing02(x + 13.0f * std::cos(radians), y + 13.0f * std::sin(radians), heading);
        fragment->arm(*description);
        fragment->mTurnRate = description->mRotationSpeed;
        fragments.push_back(fragment);
    }
    return fragments;
}

#pragma once

#include "levellists.h"

#include <optional>

struct ShotRequest;

// Turns fire requests into the shots that fly. Every call builds a new list;
// the caller owns the list and the shots in it.
class WeaponCreator
{
public:
    // The shots of one request of an enemy, an enemy part, an installation
    // or a boss, by the type word of the request's weapon description.
    static WeaponList createEnemyShots(const ShotRequest& request);

    // ---- Missiles and fragments (weaponcreatorlaunchers.cpp) ----

    // Launcher items 34 to 38 ("launcher-01" to "launcher-05"): the missile
    // at the slot of the launcher's list, fired from (x, y) with the barrels
    // of the mount side. No list for a launcher that is not registered, a
    // slot outside its list or a missile the launcher does not take.
    static std::optional<WeaponList> createLauncherShots(int itemId, int slot, int mountSide, float x, float y);
    // The homing fragments of a Fragmentary01 bursting at (x, y) with the
    // heading angle: one Homing02 per centre barrel of "homing-02", in a fan
    // around the opposite heading.
    static WeaponList createFragments(float x, float y, float angle);
};

#pragma once

#include "levellists.h"

#include <optional>

struct GunFireRequest;
struct ShotRequest;

// Turns fire requests into the shots that fly. Every call builds a new list;
// the caller owns the list and the shots in it.
class WeaponCreator
{
public:
    // The shots of one request of an enemy, an enemy part, an installation
    // or a boss, by the type word of the request's weapon description.
    static WeaponList createEnemyShots(const ShotRequest& request);

    // ---- The player's side (weaponcreator.cpp) ----

    // The volley of one fitted gun from the ship position: fills in the
    // request's description and position, plays the centre gun's fire
    // sound, and adds the vulcans' casings and muzzle flashes to the
    // request's lists. No list for an item that fires nothing.
    static std::optional<WeaponList> createGunShots(GunFireRequest& request);
    // The shots of one player item from the ship position, using the
    // barrels of the mount side (0 left, 1 centre, 2 right). launcherSlot
    // is -1 for guns, else the selected missile (0, 1, 2 play their launch
    // sound). No list for an item without a builder.
    static std::optional<WeaponList> createPlayerWeapons(int itemId, int launcherSlot, int mountSide);
    // A casing thrown out at (x, y) and the two muzzle flashes of barrel
    // index of the request's side, into the request's lists.
    static void addVulcanFireEffect(int x, int y, int barrelIndex, GunFireRequest& request);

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

/*
 * Changes the turn rate of a shared weapon description in place, after noting the old value once
 * per description, and undo writes the noted values back.
 */
#include "level/missionweaponchanges.h"

#include "resourcemanager.h"
#include "weapondescription.h"

#include <algorithm>

void MissionWeaponChanges::setTurnRate(std::string_view name, float rate)
{
    WeaponDescription* weapon = ResourceManager::instance()->getWeapon(name);
    if (!weapon)
        return;
    // Matched by pointer: a second change from 0 to 1 still leaves the first value, say 2, for
    // undo.
    const bool known = std::any_of(mChanges.begin(), mChanges.end(),
                                   [weapon](const Change& change) { return change.changed == weapon; });
    if (!known)
        mChanges.push_back(Change{std::string(name), weapon, weapon->mRotationSpeed});
    weapon->mRotationSpeed = rate;
}

void MissionWeaponChanges::undo()
{
    if (mChanges.empty())
        return;
    ResourceManager* resources = ResourceManager::instance();
    for (const Change& change : mChanges) {
        // Looked up again: the pointer kept may name a freed description.
        WeaponDescription* weapon = resources->getWeapon(change.name);
        // The kept pointer is never null, so equality also rules out a failed lookup.
        if (weapon == change.changed)
            weapon->mRotationSpeed = change.turnRate;
    }
    mChanges.clear();
}

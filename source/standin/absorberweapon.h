#pragma once

class AbstractEntity;

namespace Standin {

// Stand-in until the enemy class AbsorberWeapon exists (it replaces this
// file): whether the target's class is exactly AbsorberWeapon, the enemy
// that swallows shots without letting them burst or split. Gatling03,
// Laser03, Gauss02, Gauss03 and Vulcan03 ask only here. No target is one yet.
inline bool isAbsorberWeapon(const AbstractEntity*)
{
    return false;
}

}  // namespace Standin

#pragma once

// Stand-in until the player ship User exists in this branch (it replaces
// this file with the ship's own AbsorberTarget: its special shield name, its
// armour bar through the HUD, User::flashShieldHit). Until then no ship
// offers itself to the absorber, which then lets the level ram as usual.

class AbsorberTarget;
class User;

namespace Standin {

inline AbsorberTarget* absorberTarget(User*)
{
    return nullptr;
}

}  // namespace Standin

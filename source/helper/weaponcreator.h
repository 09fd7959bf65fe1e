#pragma once

#include "levellists.h"

struct ShotRequest;

// Turns fire requests into the shots that fly. Every call builds a new list;
// the caller owns the list and the shots in it.
class WeaponCreator
{
public:
    // The shots of one request of an enemy, an enemy part, an installation
    // or a boss, by the type word of the request's weapon description.
    static WeaponList createEnemyShots(const ShotRequest& request);
};

#pragma once

// Stand-in: replaced by the enemy-shot side of WeaponCreator (the real
// WeaponCreator::createEnemyShots), which builds the shots. Until then every
// request is recorded here, so that enemy and part fire can be tested.

#include "weapon/shotrequest.h"

#include <vector>

namespace StandIn {

// Every request handed to WeaponCreator::createEnemyShots, oldest first.
const std::vector<ShotRequest>& enemyShotRequests();
void clearEnemyShotRequests();

}  // namespace StandIn

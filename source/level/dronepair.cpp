/*
 * Builds the two war drones and, on each logic pass, hands their new shots to the list given to
 * createPair.
 */
#include "level/dronepair.h"

#include "level/dronewar.h"

DronePair::DronePair() = default;
DronePair::~DronePair() = default;

void DronePair::createPair(DronePair& pair, WeaponList* playerShots, EnemyList* enemies)
{
    pair.mPlayerShots = playerShots;
    pair.mEnemies = enemies;
    pair.mLeft = std::make_unique<DroneWar>();
    pair.mRight = std::make_unique<DroneWar>();
    pair.mLeft->mLeftSide = true;
}

void DronePair::logic(DronePair& pair)
{
    for (DroneWar* drone : {pair.mLeft.get(), pair.mRight.get()}) {
        if (!drone)
            continue;
        drone->process();
        if (pair.mPlayerShots)
            pair.mPlayerShots->insert(pair.mPlayerShots->end(), drone->mNewShots.begin(), drone->mNewShots.end());
        // Only pointers are copied, so clearing here keeps the same shot from being added again on
        // the next pass.
        drone->mNewShots.clear();
    }
}

#pragma once

#include "levellists.h"

#include <memory>

class DroneWar;

// The war drones of a mission, with the level lists they were given.
struct DronePair
{
    EnemyList* mEnemies = nullptr;
    WeaponList* mPlayerShots = nullptr;
    std::unique_ptr<DroneWar> mLeft;
    std::unique_ptr<DroneWar> mRight;

    DronePair();
    ~DronePair();

    // Makes the left and the right drone and keeps the lists.
    static void createPair(DronePair& pair, WeaponList* playerShots, EnemyList* enemies);
    // Once per logic pass: each drone's process step, then its new shots go
    // to the player-shot list.
    static void logic(DronePair& pair);
};

#pragma once

#include "enemy/enemy.h"

// A plain enemy that enters above the screen at a random x and dives down an
// S-shaped curve (a Bezier modifier); it has no weapons.
class DistractShipRandom : public Enemy
{
public:
    void init(const EnemyDescription& description) override;
};

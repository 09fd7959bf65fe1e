#pragma once

#include "enemy/enemy.h"

// A rock drifting across the screen in a straight line; it has no weapons.
// Its heading lives only in the straight-flight modifier, which throwers
// may replace with a flight of their own.
class Stone : public Enemy
{
public:
    Stone();

    void process() override;
    void init(const EnemyDescription& description) override;
    void start() override {}
    void onBlackHole(float x, float y) override;
    void hitBy(AbstractWeapon* shot) override;
};

#pragma once

// Shared by the boss stand-ins (RocketShip, BossHangar, Boss9): goes with
// the last of them when the bosses' and the final battle's work has built
// the real classes.

#include "enemy/enemy.h"

#include <string>

// A plain enemy of one picture that eases down into the upper screen and
// hovers there, firing its wave's weapons, until it is shot down.
class HoveringBoss : public Enemy
{
public:
    void init(const EnemyDescription& description) override;
    void onAction(const std::string& name) override;

protected:
    // What a wave that names nothing gets.
    HoveringBoss(const char* sprite, float health) : mDefaultSprite(sprite), mDefaultHealth(health) {}

private:
    const char* mDefaultSprite;
    float mDefaultHealth;
};

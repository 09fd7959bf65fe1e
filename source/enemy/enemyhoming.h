#pragma once

#include "enemy/enemy.h"

// A single-sprite enemy that drops in from above, then turns toward the
// player ship at a fixed rate (its description's shot delay, in degrees per
// second) and fires only while it points at the ship.
class EnemyHoming : public Enemy
{
public:
    // Within this many degrees the enemy counts as pointing at the ship.
    static constexpr float kAligned = 2.0f;

    EnemyHoming();
    ~EnemyHoming() override;

    void update(float dt) override;
    void init(const EnemyDescription& description) override;
    void start() override {}
    void fire(float dt, WeaponList& shots) override;
    void onAction(const std::string& name) override;

    // The turn gap and direction toward the ship's centre now.
    void computeTurn();

    bool mHoming = false;
    // Degrees per second.
    float mTurnRate = 150.0f;
    // Size (0..180) and direction (+1 toward larger angles) of the last turn.
    float mTurnGap = 0.0f;
    int mTurnDirection = 1;

protected:
    // Sprite, speed, health, heading, explosion, turn rate and the place
    // above the screen.
    void initCommon(const EnemyDescription& description);
    // The entry: 200 px straight down in one second (whatever the speed),
    // reporting activateId, then along the heading at the own speed.
    void addEntry(const std::string& activateId);
};

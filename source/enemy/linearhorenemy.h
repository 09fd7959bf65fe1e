#pragma once

#include "enemy/enemy.h"
#include "enemy/engineflames.h"

// Drops to a point of its wave's formation, slowing down, then hovers there
// with its engines off and fires a volley every shot delay. Gnat and
// HorizEnemy build on it.
class LinearHorEnemy : public Enemy
{
public:
    // The type the level files and the object factory know it by.
    static constexpr const char* kType = "linear-hor-enemy";
    void render() override;
    void update(float dt) override;
    void process() override;
    void init(const EnemyDescription& description) override;
    // The slowing drop to the formation point ("arrived").
    void start() override;
    void onBlackHole(float x, float y) override;
    void fire(float dt, WeaponList& shots) override;
    void onAction(const std::string& name) override;

    // The engine file of that name; an empty name is fatal.
    void loadEngine(const std::string& name);

    EngineFlames mEngines;
    float mFormationX = 0.0f;
    float mFormationY = 0.0f;
    // Seconds between two volleys once hovering.
    float mShotDelay = 0.0f;

protected:
    // The point of the wave's formation for this spawn, or a random one when
    // the formation has no point for it.
    void takeFormationPoint(const EnemyDescription& description);
    // The slowing drop to (x, y) with the given margin, reported as "arrived".
    void dropTo(float x, float y, float margin);
    // Raises "fire" every shot delay from now on.
    void armFire();
};

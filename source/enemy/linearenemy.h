#pragma once

#include "enemy/enemy.h"
#include "enemy/engineflames.h"

// Drops in from above the screen and flies straight down, firing one volley
// 0.4 to 2.5 s after it was made; slower than 30 px/s it hovers instead and
// never fires. Gone once 200 px below the screen.
class LinearEnemy : public Enemy
{
public:
    // The type the level files and the object factory know it by.
    static constexpr const char* kType = "linear-enemy";
    LinearEnemy();

    void update(float dt) override;
    void render() override;
    void process() override;
    void init(const EnemyDescription& description) override;
    void start() override;
    void onBlackHole(float x, float y) override;
    void fire(float dt, WeaponList& shots) override;
    void onAction(const std::string& name) override;

    // The engine file of that name (its sprite's); an empty name is fatal.
    void loadEngine(const std::string& name);

    EngineFlames mEngines;
};

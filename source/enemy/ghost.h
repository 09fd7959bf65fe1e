#pragma once

#include "enemy/enemy.h"

#include <memory>

class Entity;
class hgeSprite;

// A single-sprite enemy that only missiles hurt. It glides down to its
// formation point, lights two electric effects, leaves an absorber below
// itself and goes away downward.
class Ghost : public Enemy
{
public:
    Ghost();
    ~Ghost() override;

    void update(float dt) override;
    void render() override;
    void init(const EnemyDescription& description) override;
    void start() override {}
    void onBlackHole(float x, float y) override;
    void hitBy(AbstractWeapon* shot) override;
    void onAction(const std::string& name) override;

    Entity* electricSide() const { return mElectricSide.get(); }
    Entity* electricCentre() const { return mElectricCentre.get(); }

    float mTargetX = 0.0f;
    float mTargetY = 0.0f;

private:
    std::unique_ptr<hgeSprite> mOwnSprite;
    std::unique_ptr<Entity> mElectricSide;
    std::unique_ptr<Entity> mElectricCentre;
};

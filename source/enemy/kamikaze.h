#pragma once

#include "enemy/enemyhoming.h"

#include <memory>

class Entity;

// A homing enemy without guns: while it points at the ship it speeds up
// toward five times its speed and trails particles; while it turns it falls
// back to its own speed.
class Kamikaze : public EnemyHoming
{
public:
    Kamikaze();
    ~Kamikaze() override;

    void update(float dt) override;
    void render() override;
    void process() override;
    void init(const EnemyDescription& description) override;
    void onAction(const std::string& name) override;

    Entity* trail() const { return mTrail.get(); }

    bool mBoosting = false;
    float mBaseSpeed = 110.0f;

private:
    std::unique_ptr<Entity> mTrail;
};

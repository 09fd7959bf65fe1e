#pragma once

#include "enemy/behaviour/behaviour.h"

// Flies the owner straight at a fixed angle and its own speed, from a random
// x just above the screen. It never finishes.
class Linear : public Behaviour
{
public:
    Linear(AbstractEnemy* owner, float angle);

    void update(float dt) override;
    void render() override {}
    void apply() override {}
    bool isFinished() override { return false; }
    void start() override {}

private:
    float mAngle;
};

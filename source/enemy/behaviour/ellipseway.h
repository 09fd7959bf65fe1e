#pragma once

#include "enemy/behaviour/behaviour.h"

// Hovers the owner on an ellipse from where it stands. The factors are
// speeds in pixels per second: at the default turn of 90 degrees per second
// one round takes 4 s and the half-axes are about 0.64 times the factors.
// Movement that others give the owner is taken along. Never finishes.
class EllipseWay : public Behaviour
{
public:
    EllipseWay(AbstractEnemy* owner, float factorH, float factorV);

    void update(float dt) override;
    void render() override {}
    void apply() override {}
    bool isFinished() override { return false; }
    // Starts from the owner's present position and angle.
    void start() override;

    // Degrees per second; owners may change it after building.
    float mTurnSpeed = 90.0f;

private:
    float mAngle;
    float mFactorH;
    float mFactorV;
    float mX;
    float mY;
};

#pragma once

#include "modifier/modifier.h"

class AbstractEntity;

// Turns the target's velocity at a constant rate, so that it runs on an
// ellipse whose half axes are the speed factors over the rate in radians per
// second. Never ends by itself.
class EllipseModifier : public Modifier
{
public:
    EllipseModifier(AbstractEntity* target, float speedX, float speedY, float degreesPerSecond);

    void update(float dt) override;
    void start() override;
    std::string_view getName() const override { return "ellipse"; }

    void setDirection(int direction) { mDirection = direction; }

private:
    AbstractEntity* mTarget;
    int mDirection = 1;
    float mSpeedX;
    float mSpeedY;
    float mX;
    float mY;
    float mAngle;
    float mDegreesPerSecond;
};

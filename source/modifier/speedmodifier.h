#pragma once

#include "modifier/scalemodifier.h"

class hgeAnimation;

// Ramps an entity's speed, or an animation's frame rate, towards a target
// value (up with direction 1, down otherwise).
class SpeedModifier : public ScaleModifier
{
public:
    SpeedModifier(AbstractEntity* target, float rate, int direction, float targetValue);
    SpeedModifier(hgeAnimation* animation, float rate, int direction, float targetValue);

    void update(float dt) override;
    bool isFinished() override;

private:
    // The entity's speed or the animation's frames per second.
    float current() const;

    float mRate;
    hgeAnimation* mAnimation = nullptr;
    float mTargetValue;
};

#pragma once

#include "modifier/modifier.h"

class AbstractEntity;

// Spins the target at a constant rate, for a time or (negative duration)
// until removed. Ends silently.
class RotationModifier : public Modifier
{
public:
    // Turns either way, chosen at random.
    RotationModifier(AbstractEntity* target, float degreesPerSecond, float duration);
    RotationModifier(AbstractEntity* target, float degreesPerSecond, float duration,
                     int direction);

    void update(float dt) override;
    bool isFinished() override;
    void restart() override { mElapsed = 0.0f; }
    std::string_view getName() const override { return "rotationmodifier"; }

    void setDirection(int direction) { mDirection = direction; }
    int getDirection() const { return mDirection; }
    float getDegreesPerSecond() const { return mDegreesPerSecond; }

protected:
    // Turns the target by degrees in the current direction.
    void turn(float degrees);

    AbstractEntity* mTarget;
    int mDirection;
    float mDegreesPerSecond;
    float mElapsed = 0.0f;
    float mDuration;
};

#pragma once

#include "modifier/modifier.h"

class AbstractEntity;

// Grows (direction 1) the target's scale up to the maximum or shrinks it
// down to the minimum; the end is clamped to the limit.
class ScaleModifier : public Modifier
{
public:
    // Starts the target at the maximum when shrinking, else at the minimum.
    ScaleModifier(int direction, AbstractEntity* target, float speed, float minimum,
                  float maximum);

    void update(float dt) override;
    bool isFinished() override;

protected:
    // For subclasses that start their own field.
    struct NoStart {};
    ScaleModifier(NoStart, int direction, AbstractEntity* target, float speed, float minimum,
                  float maximum);

    // Whether a value has reached the limit in the direction of travel.
    bool reachedLimit(float value) const
    {
        return mDirection == 1 ? value >= mMaximum : value <= mMinimum;
    }
    float startValue() const { return mDirection < 0 ? mMaximum : mMinimum; }

    int mDirection;
    AbstractEntity* mTarget;
    float mSpeed;
    float mMinimum;
    float mMaximum;
};

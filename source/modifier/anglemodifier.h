#pragma once

#include "modifier/modifier.h"

class AbstractEntity;

// Turns the target by a fixed number of degrees (limit), or without end when
// the limit is negative.
class AngleModifier : public Modifier
{
public:
    AngleModifier(AbstractEntity* target, float degreesPerSecond, int direction, float limit);

    void update(float dt) override;
    bool isFinished() override;

    float getAccumulated() const { return mAccumulated; }

private:
    AbstractEntity* mTarget;
    float mDegreesPerSecond;
    int mDirection;
    float mLimit;
    float mAccumulated = 0.0f;
};

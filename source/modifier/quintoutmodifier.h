#pragma once

#include "modifier/modifier.h"

class AbstractEntity;

// A move whose speed falls linearly with the distance covered, approaching
// distance + margin; it ends once the distance itself is covered.
class QuintOutModifier : public Modifier
{
public:
    QuintOutModifier(AbstractEntity* target, float heading, float distance);

    void update(float dt) override;
    bool isFinished() override;

    // Keeps total = distance + margin.
    void setMargin(float margin);
    float getCurrentSpeed() const { return mCurrentSpeed; }
    float getTravelled() const { return mTravelled; }

private:
    AbstractEntity* mTarget;
    float mCurrentSpeed;
    float mHeading;
    float mMargin = 20.0f;
    float mStartX;
    float mStartY;
    float mInitialSpeed;
    float mTotal;
    float mTravelled = 0.0f;
};

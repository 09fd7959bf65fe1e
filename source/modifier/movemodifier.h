#pragma once

#include "modifier/modifier.h"

class AbstractEntity;

// A straight move at constant speed along a heading. It ends once the
// distance is covered; a negative distance never ends, 0 ends at once.
class MoveModifier : public Modifier
{
public:
    MoveModifier(AbstractEntity* target, float speed, float heading, float distance);

    void update(float dt) override;
    bool isFinished() override;
    void start() override;
    void restart() override { mTravelled = 0.0f; }

    float getTravelled() const { return mTravelled; }
    float getHeading() const { return mHeading; }
    void setSpeed(float speed) { mSpeed = speed; }
    void setHeading(float heading);
    void setDistance(float distance) { mDistance = distance; }

protected:
    // For subclasses that fill the fields themselves.
    MoveModifier();

    AbstractEntity* mTarget = nullptr;
    float mSpeed = 0.0f;
    float mHeading = 0.0f;
    float mStartX = 0.0f;
    float mStartY = 0.0f;
    float mDistance = 0.0f;
    float mTravelled = 0.0f;
    // The heading's direction, kept with it: a move runs every frame.
    float mCos = 1.0f;
    float mSin = 0.0f;
};

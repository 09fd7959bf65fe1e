#pragma once

#include "modifier/scalemodifier.h"

// Stretches one of the target's axis scales (mScaleH or mScaleV) from its
// start at the limit opposite the direction of travel; keeps any overshoot
// at the end.
class ScaleAxisModifier : public ScaleModifier
{
public:
    void update(float dt) override;
    bool isFinished() override;

protected:
    ScaleAxisModifier(float AbstractEntity::*axis, int direction, AbstractEntity* target, float speed,
                      float minimum, float maximum);

private:
    float AbstractEntity::*mAxis;
};

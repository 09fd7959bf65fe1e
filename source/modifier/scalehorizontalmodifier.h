#pragma once

#include "modifier/scalemodifier.h"

// Stretches the target's horizontal scale; keeps any overshoot at the end.
class ScaleHorizontalModifier : public ScaleModifier
{
public:
    ScaleHorizontalModifier(int direction, AbstractEntity* target, float speed, float minimum,
                            float maximum);

    void update(float dt) override;
    bool isFinished() override;
};

#pragma once

#include "modifier/scalemodifier.h"

// Stretches the target's vertical scale; keeps any overshoot at the end.
class ScaleVerticalModifier : public ScaleModifier
{
public:
    ScaleVerticalModifier(int direction, AbstractEntity* target, float speed, float minimum,
                          float maximum);

    void update(float dt) override;
    bool isFinished() override;
};

#pragma once

#include "modifier/scaleaxismodifier.h"

// Stretches the target's horizontal scale; keeps any overshoot at the end.
class ScaleHorizontalModifier : public ScaleAxisModifier
{
public:
    ScaleHorizontalModifier(int direction, AbstractEntity* target, float speed, float minimum,
                            float maximum);
};

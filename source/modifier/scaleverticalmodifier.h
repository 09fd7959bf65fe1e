#pragma once

#include "modifier/scaleaxismodifier.h"

// Stretches the target's vertical scale; keeps any overshoot at the end.
class ScaleVerticalModifier : public ScaleAxisModifier
{
public:
    ScaleVerticalModifier(int direction, AbstractEntity* target, float speed, float minimum,
                          float maximum);
};

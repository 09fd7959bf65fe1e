#pragma once

#include "modifier/easefunction.h"

// Grows as 2 to the power 10 t without end (the amplitude is not used): an
// engine that keeps accelerating.
class EaseExponentialIn : public EaseFunction
{
public:
    EaseExponentialIn(float amplitude, float duration)
        : EaseFunction(amplitude, duration)
    {
    }

    float getValue() override;
};

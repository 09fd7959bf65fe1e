#pragma once

#include "modifier/easefunction.h"

// Falls from the amplitude to 0 along a quintic curve; finished once 95 % of
// the eased progress is reached.
class EaseQuintOut : public EaseFunction
{
public:
    EaseQuintOut(float amplitude, float duration)
        : EaseFunction(amplitude, duration)
    {
    }

    float getValue() override;
};

#pragma once

#include "enemy/behaviour/curve.h"

// A curve flown once: at its end it tells its listener (under its id)
// instead of queueing a hover.
class CurveSimple : public Curve
{
public:
    using Curve::Curve;

    bool isFinished() override;
};

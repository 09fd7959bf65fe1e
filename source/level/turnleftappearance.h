#pragma once

#include "level/turnappearance.h"

// The ship banks left; the thruster on its right side pushes.
class TurnLeftAppearance : public TurnAppearance
{
public:
    TurnLeftAppearance(hgeAnimation* animation, bool continuing);

    std::string_view getName() const override { return "turnleft"; }
    int getLeftEngineShiftX() const override { return frameShift(0.3f); }
    int getRightEngineShiftX() const override { return frameShift(-0.5f); }

protected:
    bool movesOn(float delta) const override { return delta > 1.0f; }
    void followPoint(float& x, float& y) const override;
};

/*
 * Adapts the shared turn to vertical movement: it moves on while the delta exceeds 1, so 1.5
 * counts and exactly 1 does not. Both engines get the same Y factor but opposite X factors,
 * shifting them sideways in opposite directions.
 */
#pragma once

#include "level/turnappearance.h"

// The ship pitches forward while it moves up the screen.
class TurnFrontAppearance : public TurnAppearance
{
public:
    TurnFrontAppearance(hgeAnimation* animation, bool continuing)
        : TurnAppearance(animation, continuing, Axis::Y, kCreated)
    {
    }

    std::string_view getName() const override { return "turnfront"; }
    int getLeftEngineShiftX() const override { return frameShift(-0.2f); }
    int getRightEngineShiftX() const override { return frameShift(0.2f); }
    int getLeftEngineShiftY() const override { return frameShift(-0.5f); }
    int getRightEngineShiftY() const override { return frameShift(-0.5f); }

protected:
    bool movesOn(float delta) const override { return delta > 1.0f; }
    bool holdsState() const override { return false; }
};

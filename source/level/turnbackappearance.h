/*
 * Sets up the base turn for the vertical axis, with engine shifts that grow with the animation
 * frame.
 */
#pragma once

#include "level/turnappearance.h"

// The ship pitches back while it moves down the screen.
class TurnBackAppearance : public TurnAppearance
{
public:
    TurnBackAppearance(hgeAnimation* animation, bool continuing)
        : TurnAppearance(animation, continuing, Axis::Y, kCreated)
    {
    }

    std::string_view getName() const override { return "turnback"; }
    int getLeftEngineShiftX() const override { return frameShift(0.3f); }
    int getRightEngineShiftX() const override { return frameShift(-0.3f); }
    // The cast cuts towards zero: at frame 4, -3.2 becomes -3.
    int getLeftEngineShiftY() const override { return frameShift(-0.8f); }
    int getRightEngineShiftY() const override { return frameShift(-0.8f); }

protected:
    // Moving down from 300 to 302 gives -2 and counts; a step of 1 does not.
    bool movesOn(float delta) const override { return delta < -1.0f; }
};

/*
 * Mirrors the conditions of a left bank for movement to the right: the turn moves on for deltas
 * below -1, so -1.5 counts and exactly -1 does not, and getState hands out mState.
 */
#pragma once

#include "level/turnappearance.h"

// The ship banks right; the thruster on its left side pushes.
class TurnRightAppearance : public TurnAppearance
{
public:
    TurnRightAppearance(hgeAnimation* animation, bool continuing);

    std::string_view getName() const override { return "turnright"; }
    int getLeftEngineShiftX() const override { return frameShift(0.5f); }
    int getRightEngineShiftX() const override { return frameShift(-0.3f); }
    int getState() const override { return mState; }

protected:
    bool movesOn(float delta) const override { return delta < -1.0f; }
    void followPoint(float& x, float& y) const override;
};

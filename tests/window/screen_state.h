// A state with nothing but its GUI over one colour, for the windows and
// boxes to be shown over in a real window.
#pragma once

#include "state/basestate.h"

#include <hge.h>

#include <guichan/gui.hpp>

#include <array>

namespace windowtest {

class ColourState : public BaseState
{
public:
    explicit ColourState(std::array<int, 3> colour) : mColour(colour) {}

    void enter() override {}
    void leave() override {}
    void update(float) override {}
    void logic() override { mGui->logic(); }
    void render() override
    {
        mHge->Gfx_Clear(ARGB(255, mColour[0], mColour[1], mColour[2]));
        mGui->draw();
    }

private:
    std::array<int, 3> mColour;
};

}  // namespace windowtest

#pragma once

// The closing tooltip of a hold slot: the picture shrinks and fades from
// where the opening one left it back into the slot's centre.

#include "appearance/tooltipflight.h"

class ToolTipItemHoldHide : public ToolTipFlight
{
public:
    explicit ToolTipItemHoldHide(Item* slot);

    void update(float dt) override;
    // Back in the slot, gone, or the next step would overshoot.
    bool isFinished() override;
    std::string_view getName() const override { return "tooltipitemholdhide"; }
};

#pragma once

// A hold slot's tooltip picture zooms out of the slot's centre towards its
// place beside the slot and fades in. It stays until the owner replaces it
// by the closing one when the mouse leaves the slot.

#include "appearance/tooltipflight.h"

class ToolTipItemHoldShow : public ToolTipFlight
{
public:
    explicit ToolTipItemHoldShow(Item* slot);

    // Grows, fades in and flies; the record learns where the picture is.
    void update(float dt) override;
    bool isFinished() override { return false; }
    std::string_view getName() const override { return "tooltipitemholdshow"; }
};

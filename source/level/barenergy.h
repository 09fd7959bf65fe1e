#pragma once

#include "level/barshield.h"

// The HUD's weapon energy: it drains while the guns fire and comes back when
// they rest.
class BarEnergy : public BarShield
{
public:
    BarEnergy();

    void logic() override;
    void discharge(float dt);

    // Copied from the HUD's left-button flag every pass.
    bool mFiring = false;
    float mDischarge = 1.2f;
};

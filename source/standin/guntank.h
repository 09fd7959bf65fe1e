#pragma once

#include "enemy/part/gunplatform.h"

// Stand-in for GunTank, the tank's fighting gun with its flame jet: a
// turning "tank-head" gun that fires its weapons. The real GunTank replaces
// it.
class GunTank : public GunPlatform
{
public:
    GunTank();
    // Back to the state after construction, hidden: full health, no longer
    // destroyed.
    void reset();
};

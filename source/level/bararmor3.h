#pragma once

#include "level/barshield.h"

// The HUD's hull armour: the shield bar's rules, its own pictures and no
// regeneration unless the fitting gives it some.
class BarArmor3 : public BarShield
{
public:
    BarArmor3();
};

#pragma once

#include "weapon/abstractweapon.h"

// An invisible damage carrier: flame and beam hazards give it a point and a
// damage and hand it to the ship's hit test. It neither moves nor draws.
class WeaponTank : public AbstractWeapon
{
public:
    std::string_view getClassName() const override { return "WeaponTank"; }
};

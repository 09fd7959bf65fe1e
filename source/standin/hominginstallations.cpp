// Stand-in for the installation half of the homing missiles' target search
// (TemporaryEnemy, Homing01::selectPlatformTarget, isPlatformTargetValid,
// the installation half of hasTargets and the installation's aim point),
// which the ground installations' code replaces: until then no installation
// offers a target.

#include "weapon/homing01.h"

void Homing01::selectPlatformTarget()
{
    mPlatformTarget.reset();
}

bool Homing01::isPlatformTargetValid() const
{
    return false;
}

bool Homing01::hasPlatformTargets() const
{
    return false;
}

bool Homing01::getPlatformAimPoint(float&, float&) const
{
    return false;
}

#pragma once

#include "enemy/part/gunplatform.h"
#include "modifier/appearancelistener.h"

// Stand-in for GunTurret4, the turret gun that picks random points across
// the screen: a "turret4" gun turning toward the ship that raises "fire" on
// its owner after each shot. The real GunTurret4 replaces it.
class GunTurret4 : public GunPlatform, public AppearanceListener
{
public:
    GunTurret4();
    void fire(float dt, WeaponList& shots) override;

    // The carrying installation's script; not owned, null until its "init".
    AppearanceListener* mOwner = nullptr;
};

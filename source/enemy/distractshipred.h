#pragma once

#include "enemy/piramid01.h"

// The red distract ship: wanders between random points for as long as it
// lives, drawn from the animation of its heading, and shoots on its weapon
// timers all the time, whatever its may-shoot flag.
class DistractShipRed : public Piramid01
{
public:
    DistractShipRed();

    // Health, speed, weapons and explosion from the wave, then the path.
    void init(const EnemyDescription& description) override;
    // The endless wander between random points.
    void start() override;
    void fire(float dt, WeaponList& shots) override;
};

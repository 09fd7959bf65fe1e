#pragma once

#include "weapon/simple01.h"

// The missile that bursts into homing fragments where it explodes. The
// impact only raises the burst request; the level turns it into fragments
// in its next logic pass (WeaponCreator::createFragments) and clears it.
class Fragmentary01 : public Simple01
{
public:
    Fragmentary01(float x, float y, float angle);

    void process() override;
    void hit(AbstractEntity* target) override;
    std::string_view getClassName() const override { return "Fragmentary01"; }

    bool mBurstRequest = false;

private:
    // A missile bursts once: a second impact (its trail already stopped)
    // makes a new explosion but no second set of fragments.
    bool mBurst = false;
};

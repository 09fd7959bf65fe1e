#pragma once

#include "weapon/homing01.h"

#include <string>

// The enemy missile that chases the player ship from 0.25 s after launch,
// for 4 s. Reflected by the ship's shield it comes back as a player Homing01
// with the same look.
class HomingEnemy : public Homing01
{
public:
    HomingEnemy(std::string_view animationName, std::string_view trailName, float x, float y, float angle);

    void update(float dt) override;
    void hit(AbstractEntity* target) override;
    void steer() override;
    AbstractWeapon* reflect(float angle) override;
    std::string_view getClassName() const override { return "HomingEnemy"; }

private:
    std::string mAnimationName;
    std::string mTrailName;
};

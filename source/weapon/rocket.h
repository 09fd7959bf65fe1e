#pragma once

#include "weapon/rocketenemy.h"

// The player missile that a bonus fires. It starts with the explode flag
// clear (hit tests skip player shots that have it); the target's hit
// handling sets it for missiles, so it explodes on impact.
class Rocket : public RocketEnemy
{
public:
    Rocket(std::string_view animationName, std::string_view trailName, float x, float y, float angle);

    std::string_view getClassName() const override { return "Rocket"; }
};

#pragma once

#include "weapon/simple01.h"

#include <string_view>

// The unguided enemy missile. It carries the explode flag from the start, so
// it explodes wherever the ship's hit handling hits it. Its trail stops once
// it leaves the playfield.
class RocketEnemy : public Simple01
{
public:
    RocketEnemy(std::string_view animationName, std::string_view trailName, float x, float y, float angle);

    bool isFinished() override;
    std::string_view getClassName() const override { return "RocketEnemy"; }
};

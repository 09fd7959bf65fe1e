#pragma once

#include "weapon/laser01.h"

// The shot of the player's war drones: fast and weak.
class DroneLaser : public Laser01
{
public:
    DroneLaser(float x, float y, float angle);

    std::string_view getClassName() const override { return "DroneLaser"; }
};

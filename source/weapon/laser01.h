#pragma once

#include "weapon/vulcan01.h"

// The laser-01 shot: a bullet of its own sprite.
class Laser01 : public Vulcan01
{
public:
    Laser01(float x, float y, float angle);

    std::string_view getClassName() const override { return "Laser01"; }
};

#pragma once

#include "weapon/homing01.h"

// A fragment of a Fragmentary01: a small homing missile living 2 s (longer
// on higher difficulties).
class Homing02 : public Homing01
{
public:
    Homing02(float x, float y, float angle);

    std::string_view getClassName() const override { return "Homing02"; }

protected:
    std::string_view explosionName() const override { return "homing-02-explosion"; }
};

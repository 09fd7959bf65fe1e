#pragma once

#include "weapon/vulcan01.h"

// The bullet of the gatling guns, of the sprite the volley names.
class Gatling01 : public Vulcan01
{
public:
    Gatling01(std::string_view spriteName, float x, float y, float angle);

    std::string_view getClassName() const override { return "Gatling01"; }
};

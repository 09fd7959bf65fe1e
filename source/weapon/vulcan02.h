#pragma once

#include "weapon/vulcan01.h"

// The middle bullets of the vulcan-02 volley.
class Vulcan02 : public Vulcan01
{
public:
    Vulcan02(float x, float y, float angle);

    std::string_view getClassName() const override { return "Vulcan02"; }
};

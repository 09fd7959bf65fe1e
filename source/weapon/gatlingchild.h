#pragma once

#include "weapon/laser03child.h"

// The child of a gatling-03 hit.
class GatlingChild : public Laser03Child
{
public:
    GatlingChild() { mKind = kGatlingChild; }

    std::string_view getClassName() const override { return "GatlingChild"; }
};

#pragma once

#include "entity/abstractentity.h"

#include <string>

// A small craft that flies with the player ship. The plain drone does
// nothing; the kinds that fly say what they are in mKind.
class Drone : public AbstractEntity
{
public:
    std::string mKind;
};

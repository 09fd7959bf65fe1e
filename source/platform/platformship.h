#pragma once

#include "platform/abstractplatform.h"

// An installation without a script: its fly zones kill the ship whatever
// protects it (tested where the mouse leads the ship), and each destroyed
// part leaves one of two wrecks, "<after>1" or "<after>2", at random.
class PlatformShip : public AbstractPlatform
{
public:
    PlatformShip();
};

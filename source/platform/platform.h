#pragma once

#include "platform/abstractplatform.h"

// The plain installation of its description file: it stays until wholly
// below the screen, and its fly zones spare the ship in god mode only.
class Platform : public AbstractPlatform
{
public:
    void updateScreenState() override;
    bool isUserProtected() override;
};

#pragma once

#include "platform/abstractplatform.h"

// An installation without a script that takes shots by its own rule: every
// hit counts whatever the shot does with it, and its fly zones spare the
// ship in god mode only.
class PlatformStone : public AbstractPlatform
{
public:
    PlatformStone();

    bool isUserProtected() override;
    void onAction(const std::string& name) override {}
};

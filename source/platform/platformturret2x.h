#pragma once

#include "platform/abstractplatform.h"

// A turret with a left and a right gun whose shields break one by one on
// "turn-off-left" and "turn-off-right".
class PlatformTurret2x : public AbstractPlatform
{
public:
    void onAction(const std::string& name) override;

private:
    void dropShield(const std::string& partName);
};

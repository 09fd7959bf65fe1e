#pragma once

#include "platform/abstractplatform.h"

// A turret whose unshielded "gun" turns at the speed of its property
// "speedRotate" (the gun's own when empty).
class PlatformSmallTurret : public AbstractPlatform
{
public:
    void onAction(const std::string& name) override;
};

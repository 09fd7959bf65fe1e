#pragma once

#include "platform/abstractplatform.h"

// A turret whose "gun" (a GunTurret4) picks its own targets; its platform
// animation "turret4-platform" plays once for each shot and stops for good
// when the gun is blown up.
class Turret4 : public AbstractPlatform
{
public:
    Turret4();
    // "init": the animation rests on its first frame, the gun learns its
    // owner, the size becomes 202 x 170; "fire": the animation plays from
    // its first frame. Without the animation both leave it alone.
    void onAction(const std::string& name) override;
    void stopPlatformAnimation();

protected:
    void afterPartDestroyed(PlatformPartRecord& record, bool exploded) override;
};

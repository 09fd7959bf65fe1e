/*
 * Strips the shield from the gun that an event names and plays a shield-off effect over it.
 */
#include "platform/platformturret2x.h"

#include "enemy/part/abstractpart.h"
#include "weapon/shieldoff.h"

#include <algorithm>

void PlatformTurret2x::onAction(const std::string& name)
{
    if (name == "turn-off-left")
        dropShield("gun-left");
    else if (name == "turn-off-right")
        dropShield("gun-right");
}

void PlatformTurret2x::dropShield(const std::string& partName)
{
    AbstractPart* gun = findPart(partName);
    if (!gun)
        return;
    gun->mShielded = false;
    // The shorter side, cut to whole pixels, sizes the effect: a 63.5 by 80 gun gives 63.
    const float size = std::min(gun->mWidth, gun->mHeight);
    addPartEffect(gun, std::make_unique<ShieldOff>(mX + gun->mX, mY + gun->mY, static_cast<float>(static_cast<int>(size))));
}

/*
 * At "init", drops the shield of the "gun" part and sets its turn speed when the property gives
 * one.
 */
#include "platform/platformsmallturret.h"

#include "helper/datanumber.h"

#include "enemy/part/gunplatform.h"

#include <cstdlib>

void PlatformSmallTurret::onAction(const std::string& name)
{
    if (name != "init")
        return;
    AbstractPart* gun = findPart("gun");
    if (!gun)
        return;
    gun->mShielded = false;
    const std::string speed = getProperty("speedRotate", false);
    // A gun of another class has been unshielded above but gets no turn speed.
    if (auto* turning = dynamic_cast<GunPlatform*>(gun); turning && !speed.empty())
        turning->mTurnSpeed = DataNumber::textAny(speed, "property \"speedRotate\"");
}

/*
 * Leaves the screen state and the ship's protection to the shared PlatformSteps.
 */
#include "platform/platform.h"

#include "platform/platformsteps.h"

void Platform::updateScreenState()
{
    PlatformSteps::updateScreenStateWhole(*this);
}

bool Platform::isUserProtected()
{
    return PlatformSteps::isUserProtectedGodOnly();
}

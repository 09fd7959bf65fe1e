/*
 * Reuses the base bullet's flight and speed, changing sprite and kind.
 */
#include "weapon/vulcan02.h"

Vulcan02::Vulcan02(float x, float y, float angle) : Vulcan01(x, y, angle)
{
    useSprite("weapon-vulcan-02");
    mKind = kVulcan02;
}

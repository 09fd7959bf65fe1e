/*
 * Gives a platform gun its image, starting angle and turn speed.
 */
#include "enemy/part/gunturret8.h"

GunTurret8::GunTurret8()
{
    setSprite("turret8");
    mAngle = 90.0f;
    mTurnSpeed = 10.0f;
}

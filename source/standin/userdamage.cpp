// Stand-in: the player ship's damage, special-shield and death rules come
// with the mission's combat (issue 16), which replaces this file with the
// real User::hitByShot, User::ram, User::die, User::hasHellOrGoldShield,
// User::reflectShot and User::flashShieldHit.
#include "level/user.h"

void User::hitByShot(AbstractWeapon*) {}

void User::ram(AbstractEnemy*) {}

void User::die(float, float)
{
    mDeathState = kDying;
}

bool User::hasHellOrGoldShield() const
{
    return false;
}

AbstractWeapon* User::reflectShot(AbstractWeapon* shot)
{
    return shot;
}

void User::flashShieldHit() {}

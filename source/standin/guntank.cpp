/*
 * A "tank-head" gun that reset returns to full health, hidden.
 */
#include "standin/guntank.h"

GunTank::GunTank()
{
    setSprite("tank-head");
}

void GunTank::reset()
{
    mHealth = mFullHealth;
    mDestroyed = false;
    mTint = 255.0f;
    mVisible = false;
}

#include "weapon/nuclearweapon.h"

NuclearWeapon::NuclearWeapon(std::string_view spriteName, float x, float y) : WaveWeapon(spriteName, x, y)
{
    mAlpha = 256.0f;
    mCategory = kCategoryGunShot;
    mKind = kNuclear;
}

void NuclearWeapon::update(float dt)
{
    grow(dt);
}

void NuclearWeapon::process()
{
    tint();
}

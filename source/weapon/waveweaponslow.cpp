#include "weapon/waveweaponslow.h"

WaveWeaponSlow::WaveWeaponSlow(std::string_view spriteName, float x, float y) : WaveWeapon(spriteName, x, y)
{
    mDamage = 1.0f;
}

#pragma once

#include "weapon/waveweapon.h"

// The nuclear missile's ring: it wrecks every part it touches (health -10)
// and gives its full damage to every enemy inside it. Its first alpha (256)
// has an alpha byte of 0, so it is invisible until the fade begins.
class NuclearWeapon : public WaveWeapon
{
public:
    NuclearWeapon(std::string_view spriteName, float x, float y);

    void update(float dt) override;
    void process() override;
    bool hitPart(AbstractPart* part) override;
    bool hitEnemy(AbstractEnemy* enemy) override;
    std::string_view getClassName() const override { return "NuclearWeapon"; }
};

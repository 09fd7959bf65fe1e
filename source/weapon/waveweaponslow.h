#pragma once

#include "weapon/waveweapon.h"

// The ring a gauss hit leaves: it damages the first enemy it touches, then
// claims every enemy without damage for a moment ("next-enemy"), so that an
// enemy that stays inside it is hurt again only after that.
class WaveWeaponSlow : public WaveWeapon
{
public:
    WaveWeaponSlow(std::string_view spriteName, float x, float y);

    bool hitPart(AbstractPart* part) override;
    bool hitEnemy(AbstractEnemy* enemy) override;
    void update(float dt) override;
    void process() override;
    std::string_view getClassName() const override { return "WaveWeaponSlow"; }

private:
    // A hit flash on the enemy, turned at random, as strong as its ring.
    void flash(AbstractEnemy& enemy);

    // After a hurt enemy the ring claims every enemy for a moment.
    bool mClaiming = false;
    bool mClaimStarting = false;
    float mClaimed = 0.0f;
};

#include "weapon/waveweaponslow.h"

#include "enemy/compositeenemy.h"
#include "enemy/part/abstractpart.h"
#include "helper/utilsgeometry.h"
#include "weapon/shield.h"

#include <algorithm>

namespace {

const std::string kNextPart = "next-part";
// How long a ring claims every enemy after damaging one.
constexpr float kClaim = 0.005f;

bool meetsRing(const AbstractPart& part, float x, float y, float radius)
{
    return Utils::circleIntersectsRect(Utils::getObjectRect(part), PathPoint{x, y, 0}, radius);
}

}  // namespace

WaveWeaponSlow::WaveWeaponSlow(std::string_view spriteName, float x, float y) : WaveWeapon(spriteName, x, y)
{
    mDamage = 1.0f;
}

void WaveWeaponSlow::flash(AbstractEnemy& enemy)
{
    auto shield = std::make_unique<Shield>(enemy.mX, enemy.mY, mHge->Random_Float(0.0f, 360.0f), mCategory,
                                           std::max(enemy.mWidth, enemy.mHeight));
    shield->setAlpha(enemy.mRingAlpha);
    enemy.addEffect(std::move(shield));
}

// The claim keeps the steps of a timer added at the hit: it starts counting
// after the next logic pass and ends in the first logic pass that finds its
// time up.
void WaveWeaponSlow::update(float dt)
{
    WaveWeapon::update(dt);
    if (mClaiming && !mClaimStarting && mClaimed < kClaim)
        mClaimed += dt;
}

void WaveWeaponSlow::process()
{
    if (mClaiming) {
        if (mClaimStarting)
            mClaimStarting = false;
        else if (mClaimed >= kClaim)
            mClaiming = false;
    }
    WaveWeapon::process();
}

bool WaveWeaponSlow::hitEnemy(AbstractEnemy* enemy)
{
    if (mClaiming)
        return true;
    if (!touches(*enemy))
        return false;
    if (CompositeEnemy* composite = asComposite(enemy)) {
        if (composite->mShell) {
            composite->takeDamage(mDamage);
            flash(*composite);
            if (composite->mHealth <= 0.0f && composite->mShell)
                composite->turnShieldOff();
        } else {
            for (const auto& part : composite->getParts()) {
                if (part->mVisible && part->mCanDamage && meetsRing(*part, mX, mY, radius())) {
                    part->mHealth -= mDamage;
                    part->mTint = 0.0f;
                }
            }
        }
    } else {
        if (enemy->mShell) {
            flash(*enemy);
            flash(*enemy);
        }
        enemy->takeDamage(mDamage);
    }
    // While the claim runs, the ring claims every enemy it meets without
    // hurting it (a clock of its own: rings hit every frame).
    mClaiming = true;
    mClaimStarting = true;
    mClaimed = 0.0f;
    return true;
}

bool WaveWeaponSlow::hitPart(AbstractPart* part)
{
    if (part->mZone != AbstractPart::OnScreen)
        return false;
    if (findModifierById(kNextPart))
        return true;
    if (!meetsRing(*part, mX, mY, radius()))
        return false;
    part->mHealth -= mDamage;
    part->mTint = 0.0f;
    return true;
}

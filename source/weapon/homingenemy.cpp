/*
 * Keeps an enemy missile on its launch heading for the first quarter second, then lets steer()
 * point mHeading at the ship. update() moves and turns it before advancing the two clocks, so each
 * step sees the clocks of the frame before. A hit swaps the look for a burst, while a reflection
 * hands back a new player missile.
 */
#include "weapon/homingenemy.h"

#include "helper/utilsgeometry.h"
#include "hge/hgeanim.h"
#include "hge/hgeparticle.h"
#include "hge/hgesprite.h"
#include "standin/usercenter.h"
#include "weapon/missilelook.h"

namespace {

constexpr float kHomingDelay = 0.25f;
constexpr float kLife = 4.0f;
constexpr float kReflectedTurnRate = 450.0f;
constexpr float kReflectedSpeed = 900.0f;

}  // namespace

HomingEnemy::HomingEnemy(std::string_view animationName, std::string_view trailName, float x, float y,
                         float angle)
    : mAnimationName(animationName)
    , mTrailName(trailName)
{
    placeAt(x, y, angle);
    mAnimation = MissileLook::takeAnimation(*this, animationName, 4.0f);
    mTrail = MissileLook::fireParticles(trailName, x, y);
    mKind = kHoming02;
    mLife = kLife;
    mHeading = mAngle;
}

void HomingEnemy::update(float dt)
{
    advanceLook(dt);
    flightStep(dt);
    turnToTarget(dt);
    // Each clock stops growing once it has reached its limit.
    if (mHomingClock < kHomingDelay)
        mHomingClock += dt;
    if (mLifeClock < mLife)
        mLifeClock += dt;
    if (isFinished())
        mDead = true;
    updateModifiers(dt);
}

void HomingEnemy::steer()
{
    if (mHomingClock < kHomingDelay)
        return;
    float shipX = 0.0f;
    float shipY = 0.0f;
    Standin::getUserCenter(shipX, shipY);
    mHeading = Utils::angleTo(mX, mY, shipX, shipY);
}

void HomingEnemy::hit(AbstractEntity*)
{
    // Existing burst particles mark an earlier hit, so a second one can't restart the explosion.
    if (mExplosionParticles)
        return;
    mAnimation.reset();
    mFallbackSprite.reset();
    mSpeed = 0.0f;
    // Stop() ends only the emission; trail particles already alive fade out by themselves.
    if (mTrail)
        mTrail->Stop();
    mExplosionParticles = MissileLook::fireParticles("homing-01-explosion", mX, mY);
    mExplode = true;
    mActive = false;
}

AbstractWeapon* HomingEnemy::reflect(float angle)
{
    // The caller gets a second object, and this missile is left unchanged. The constructor takes
    // no damage value, so that is carried over separately.
    auto* missile = new Homing01(mAnimationName, mX, mY, mAngle, mTrailName);
    missile->mDamage = mDamage;
    missile->setAngle(angle);
    // Sent off where the shield turned it, not back toward its old heading
    // while it has no target.
    missile->mHeading = missile->mAngle;
    missile->mTurnRate = kReflectedTurnRate;
    missile->setSpeed(kReflectedSpeed);
    return missile;
}

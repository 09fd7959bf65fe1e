/*
 * Flies a spinning shot that, on its first hit, bursts and queues a damage ring with the level. A
 * hit or leaving the screen moves the state to finishing; process then stops the trail, waits
 * until the burst is spent and sets the finished state that isFinished reports. The ring's values
 * come from the virtual blast, so a derived shot can change them and keep the release code.
 */
#include "weapon/gauss02.h"
#include "weapon/shotparticles.h"

#include "enemy/absorberweapon.h"
#include "helper/utilsgeometry.h"
#include "hge/hgesprite.h"
#include "levelworld.h"
#include "weapon/waveweaponslow.h"

namespace {

constexpr float kStopped = ShotParticles::kStopped;

}  // namespace

Gauss02::Gauss02(float x, float y, float angle) : Gauss01(x, y, angle)
{
    useSprite("weapon-gauss-02");
    mExplosion.reset("gauss-2-explosion");
    mKind = kGauss02;
}

const Gauss02::Blast& Gauss02::blast() const
{
    static const Blast kBlast{"blast-wave-04", 255.0f, 1800.0f, 5.5f, 0.6f};
    return kBlast;
}

void Gauss02::update(float dt)
{
    flightStepThenEnd(dt);
    spin(mSpinRate, dt);
    // A burst the target asked for plays at twice the rate.
    mExplosion.update(dt);
    if (mExplode)
        mExplosion.update(dt);
    advanceTrail(dt);
    updateModifiers(dt);
}

void Gauss02::advanceTrail(float dt)
{
    mTrail.moveTo(mX, mY, false);
    mTrail.update(dt);
}

void Gauss02::advanceParticles(float dt)
{
    if (mExplode)
        mExplosion.update(dt);
    advanceTrail(dt);
}

void Gauss02::render()
{
    mTrail.render();
    if (mSprite)
        mSprite->RenderEx(mX, mY, Utils::toRadians(mSpin), mScale);
    mExplosion.render();
}

void Gauss02::process()
{
    // Each call takes at most one step, so after a hit at least two calls pass before the state is
    // finished: one stops the trail, a later one finds the burst spent.
    if (mState == kFlying) {
        if (Utils::isOffScreen(*this))
            mState = kFinishing;
    } else if (mState == kFinishing) {
        mTrail.stop();
        mState = kFinishingLast;
    } else if (mState == kFinishingLast && isSpent()) {
        mState = kFinished;
    }
}

bool Gauss02::isSpent() const
{
    return mExplosion.exists() && mExplosion.isDoneBelow(kStopped);
}

void Gauss02::hit(AbstractEntity* target)
{
    if (!mActive)
        return;
    // The body vanishes at once while the shot itself lives on to play its burst.
    mSprite = nullptr;
    mState = kFinishing;
    landHit(target);
    // Clearing the flag makes further hits return early, so one shot leaves no second ring.
    mActive = false;
}

void Gauss02::landHit(AbstractEntity* target)
{
    if (AbsorberWeapon::isAbsorber(target)) {
        // An absorber swallows the shot: no burst and no ring.
        mDead = true;
    } else {
        mExplosion.fireAt(mX, mY);
        releaseBlast();
    }
}

void Gauss02::releaseBlast()
{
    const Blast& b = blast();
    // The ring starts at the point of impact and is handed to the level's pending shots; no
    // pointer to it is kept here.
    auto* wave = new WaveWeaponSlow(b.sprite, mX, mY);
    wave->mAlpha = b.alpha;
    wave->mFade = b.fade;
    wave->mGrowth = b.growth;
    wave->mDamage = b.damage;
    LevelWorld::instance()->addPendingPlayerShot(wave);
}

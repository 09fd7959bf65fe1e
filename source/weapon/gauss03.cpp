#include "weapon/gauss03.h"

#include "enemy/absorberweapon.h"
#include "helper/utilsgeometry.h"

namespace {

constexpr float kStopped = -1.5f;
constexpr float kSize = 15.0f;

}  // namespace

Gauss03::Gauss03(float x, float y, float angle) : Gauss02(x, y, angle)
{
    mSprite = nullptr;
    mWidth = kSize;
    mHeight = kSize;
    mTrail.reset("gauss-3");
    mTrail.fireAt(x, y);
    mExplosion.reset("gauss-3-explosion");
    mKind = kGauss03;
}

const Gauss02::Blast& Gauss03::blast() const
{
    static const Blast kBlast{"blast-wave-05", 255.0f, 1700.0f, 8.0f, 1.3f};
    return kBlast;
}

void Gauss03::update(float dt)
{
    flightStep(dt);
    if (isFinished())
        mDead = true;
    mExplosion.update(dt);
    mTrail.moveTo(mX, mY, false);
    mTrail.update(dt);
}

void Gauss03::render()
{
    mExplosion.render();
    mTrail.render();
}

void Gauss03::process()
{
    if (mState == kFlying) {
        if (Utils::isOffScreen(*this))
            mState = kFinishing;
    } else if (mState == kFinishing) {
        mTrail.stop();
        mState = kFinishingLast;
    } else if (mTrail.getParticlesAlive() == 0 && mExplosion.isDoneBelow(kStopped)) {
        mState = kFinished;
    }
}

void Gauss03::hit(AbstractEntity* target)
{
    if (!mActive)
        return;
    mState = kFinishing;
    mSprite = nullptr;
    // An absorber swallows the shot: the body just fades out.
    if (!AbsorberWeapon::isAbsorber(target)) {
        mExplosion.fireAt(mX, mY);
        releaseBlast();
    }
    mActive = false;
}

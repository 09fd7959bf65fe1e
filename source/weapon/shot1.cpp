/*
 * Draws and ends a sprite shot that owns a trail and a burst. The constructors set it flying,
 * takeTrail looks the trail up and fires it, and landHit fires the burst where the shot is.
 * isSpent tells when both have died out; the flight itself is inherited from Gauss02.
 */
#include "weapon/shot1.h"
#include "weapon/shotparticles.h"

#include "helper/utilsgeometry.h"
#include "hge/hgesprite.h"
#include "resourcemanager.h"

namespace {

constexpr float kStopped = ShotParticles::kStopped;

}  // namespace

Shot1::Shot1(float x, float y, float angle)
    : Gauss02(x, y, angle)
{
    mKind = kShot1;
    mState = kFlying;
}

Shot1::Shot1(std::string_view spriteName, std::string_view particleName, float x, float y, float angle)
    : Shot1(x, y, angle)
{
    useSprite(spriteName);
    takeTrail(particleName, false);
}

void Shot1::takeTrail(std::string_view particleName, bool mustExist)
{
    // The optional lookup goes first because reset treats a missing name as fatal.
    if (!mustExist && !ResourceManager::instance()->getParticle(particleName, false, false))
        return;
    mTrail.reset(particleName);
    mTrail.fireAt(mX, mY);
}


void Shot1::render()
{
    mTrail.render();
    if (mSprite)
        mSprite->RenderEx(mX, mY, Utils::toRadians(mAngle), mScale);
    if (mExplode)
        mExplosion.render();
}

bool Shot1::isSpent() const
{
    // A burst that was never fired reads as stopped with no particle, so such a shot waits for its
    // trail alone.
    return mTrail.isDoneBelow(kStopped) && mExplosion.isDoneBelow(kStopped);
}

void Shot1::process()
{
    Gauss02::process();
    processModifiers();
}

void Shot1::landHit(AbstractEntity*)
{
    if (mExplode)
        mExplosion.fireAt(mX, mY);
}


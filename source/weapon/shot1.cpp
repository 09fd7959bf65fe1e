#include "weapon/shot1.h"

#include "helper/utilsgeometry.h"
#include "hge/hgesprite.h"
#include "resourcemanager.h"

namespace {

constexpr float kStopped = -1.5f;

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
    if (!mustExist && !ResourceManager::instance()->getParticle(particleName, false, false))
        return;
    mTrail.reset(particleName);
    mTrail.fireAt(mX, mY);
}

void Shot1::advanceParticles(float dt)
{
    if (mExplode)
        mExplosion.update(dt);
    mTrail.moveTo(mX, mY, false);
    mTrail.update(dt);
}

void Shot1::render()
{
    mTrail.render();
    if (mSprite)
        mSprite->RenderEx(mX, mY, Utils::toRadians(mAngle), mScale);
    if (mExplode)
        mExplosion.render();
}

void Shot1::process()
{
    if (mState == kFlying) {
        if (Utils::isOffScreen(*this))
            mState = kFinishing;
    } else if (mState == kFinishing) {
        mTrail.stop();
        mState = kFinishingLast;
    } else if (mState == kFinishingLast && mTrail.isDoneBelow(kStopped) && mExplosion.isDoneBelow(kStopped)) {
        mState = kFinished;
    }
    processModifiers();
}

void Shot1::hit(AbstractEntity*)
{
    if (!mActive)
        return;
    mSprite = nullptr;
    mState = kFinishing;
    if (mExplode)
        mExplosion.fireAt(mX, mY);
    mActive = false;
}

void Shot1::vanish()
{
    mExplode = false;
    hit(nullptr);
}

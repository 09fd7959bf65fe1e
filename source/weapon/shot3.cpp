/*
 * Draws and ends a sprite shot without a trail: a hit or leaving the screen moves it to
 * kFinishingLast, and process finishes it once the burst has died out.
 */
#include "weapon/shot3.h"
#include "weapon/shotparticles.h"

#include "helper/utilsgeometry.h"
#include "hge/hgesprite.h"

namespace {

constexpr float kStopped = ShotParticles::kStopped;

}  // namespace

Shot3::Shot3(std::string_view spriteName, float x, float y, float angle) : Gauss02(x, y, angle)
{
    useSprite(spriteName);
    mExplosion.reset("weapon-explosion");
    mKind = kShot3;
}

void Shot3::render()
{
    if (mSprite)
        mSprite->RenderEx(mX, mY, Utils::toRadians(mAngle), mScale);
    if (mExplode)
        mExplosion.render();
}

void Shot3::process()
{
    if (mState == kFlying) {
        if (Utils::isOffScreen(*this))
            mState = kFinishingLast;
    } else if (mState == kFinishingLast && mExplosion.isDoneBelow(kStopped)) {
        // An unfired burst counts as done, so a shot that missed gets here on the pass after it
        // left the screen.
        mState = kFinished;
    }
    processModifiers();
}

void Shot3::hit(AbstractEntity*)
{
    // A second hit is ignored, so the burst is not fired again.
    if (!mActive)
        return;
    if (mExplode)
        mExplosion.fireAt(mX, mY);
    mSprite = nullptr;
    mState = kFinishingLast;
    mActive = false;
}


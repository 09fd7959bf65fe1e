/*
 * Carries a child shot and its trail from launch to the last fading particle. Each update moves
 * the shot first and the trail after it, so the trail emits from the new position. A hit or
 * leaving the screen starts the ending, which process then walks through one state per call.
 */
#include "weapon/vulcanchild.h"
#include "weapon/shotparticles.h"

#include "entity/entity.h"
#include "helper/utilsgeometry.h"

namespace {

constexpr float kStopped = ShotParticles::kStopped;

}  // namespace

VulcanChild::VulcanChild()
{
    mKind = kVulcanChild;
}

void VulcanChild::update(float dt)
{
    updateChild(dt);
    mTrail.update(dt);
    mTrail.moveTo(mX, mY, false);
}

void VulcanChild::render()
{
    if (mVisual)
        mVisual->render();
    mTrail.render();
    if (mExplode)
        mExplosion.render();
}

void VulcanChild::process()
{
    processModifiers();
    if (mState == kFlying) {
        moveStateOffScreen();
    } else if (mState == kFinishing) {
        // Emission is stopped once, in a pass of its own; the next state only waits for trail and
        // burst to run out.
        mTrail.stop();
        mState = kFinishingLast;
    } else if (mState == kFinishingLast && mTrail.isDoneBelow(kStopped) && mExplosion.isDoneBelow(kStopped)) {
        mState = kFinished;
    }
}

void VulcanChild::hit(AbstractEntity* target)
{
    if (!mActive)
        return;
    if (isIgnored(target)) {
        // The target that split the parent set the flag before asking: left
        // set, it would keep every later target from being hit.
        mExplode = false;
        return;
    }
    if (mExplode)
        mExplosion.fireAt(mX, mY);
    mVisual.reset();
    mState = kFinishing;
    mActive = false;
}

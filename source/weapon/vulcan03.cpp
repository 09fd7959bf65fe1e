#include "weapon/vulcan03.h"

#include "enemy/absorberweapon.h"
#include "helper/utilsgeometry.h"
#include "hge/hgesprite.h"
#include "levelworld.h"
#include "modifier/movemodifier.h"
#include "weapon/vulcanchild.h"

namespace {

constexpr float kStopped = -1.5f;
constexpr float kChildDamage = 2.0f;

}  // namespace

Vulcan03::Vulcan03(float x, float y, float angle) : Gauss02(x, y, angle)
{
    useSprite("weapon-vulcan-03");
    mCategory = kCategoryGunShot;
    mKind = kVulcan03;
    // No spin: the sprite stays along the heading.
    mSpinRate = 0.0f;
    mSpin = mAngle;
    mTrail.reset("vulcan-03-trail");
    mTrail.fireAt(x, y);
    mExplosion.reset("weapon-explosion");
}

void Vulcan03::update(float dt)
{
    flightStep(dt);
    if (isFinished())
        mDead = true;
    spin(mSpinRate, dt);
    if (mExplode)
        mExplosion.update(dt);
    mTrail.moveTo(mX, mY, false);
    mTrail.update(dt);
}

void Vulcan03::render()
{
    mTrail.render();
    if (mSprite)
        mSprite->RenderEx(mX, mY, Utils::toRadians(mSpin), 1.0f);
    if (mExplode)
        mExplosion.render();
}

void Vulcan03::process()
{
    if (mState == kFlying) {
        if (Utils::isOffScreen(*this))
            mState = kFinishing;
    } else if (mState == kFinishing) {
        mTrail.stop();
        mState = kFinishingLast;
    } else if (mState == kFinishingLast && mTrail.isDoneBelow(kStopped) && mExplosion.exists() &&
               mExplosion.isDoneBelow(kStopped)) {
        mState = kFinished;
    }
}

void Vulcan03::hit(AbstractEntity* target)
{
    if (!mActive)
        return;
    mSprite = nullptr;
    mState = kFinishing;
    if (!AbsorberWeapon::isAbsorber(target)) {
        if (mExplode)
            mExplosion.fireAt(mX, mY);
        spawnChild(target);
    }
    mActive = false;
}

void Vulcan03::spawnChild(AbstractEntity* target)
{
    auto* child = new VulcanChild();
    child->setAngle(mAngle);
    child->setSprite("weapon-vulcan-03");
    child->mDamage = kChildDamage;
    child->setSpeed(mSpeed);
    child->addIgnoredTarget(target);
    child->setPosition(mX, mY);
    // Fired where the child starts, so that its first particles do not
    // streak in from the screen's corner.
    child->mTrail.reset("vulcan-03-trail");
    child->mTrail.fireAt(mX, mY);
    child->addModifier(new MoveModifier(child, child->mSpeed, child->mAngle, -1.0f));
    LevelWorld::instance()->addPendingPlayerShot(child);
}

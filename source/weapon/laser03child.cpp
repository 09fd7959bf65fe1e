/*
 * Carries a released child shot from launch() to its death. launch() sets the values, builds the
 * look and adds the move; from then on process() advances the state and update() applies it. A
 * bursting hit or leaving the screen leads to kFinishing, then kFinished once the burst is done,
 * and the next update marks the shot dead.
 */
#include "weapon/laser03child.h"

#include "enemy/abstractenemy.h"
#include "entity/entity.h"
#include "helper/utilsgeometry.h"
#include "modifier/movemodifier.h"
#include "resourcemanager.h"

#include <algorithm>

namespace {

constexpr float kStopped = ShotParticles::kStopped;

}  // namespace

Laser03Child::Laser03Child()
{
    mCategory = kCategoryGunShot;
    mKind = kLaser03;
    mName = "laser03child";
    mExplosion.reset("weapon-explosion");
}

Laser03Child::~Laser03Child() = default;

void Laser03Child::setSprite(std::string_view name)
{
    // Builds a fresh look each time, reading mScale and mAngle as they stand, so both must be set
    // before the call.
    mVisual = std::make_unique<Entity>();
    mVisual->setSprite(ResourceManager::instance()->getSprite(name, true, true));
    mWidth = mVisual->mWidth;
    mHeight = mVisual->mHeight;
    mVisual->centerHotSpot();
    mVisual->mScale = mScale;
    mVisual->mAngle = Utils::normalizeAngle(mAngle);
}

void Laser03Child::launch(std::string_view sprite, float x, float y, float angle, float scale, float damage,
                          float speed, const AbstractEntity* passThrough)
{
    // The scale first: the look takes it.
    setScale(scale);
    // Angle and speed have to be set before the move modifier is made below, because it is built
    // from them.
    setAngle(angle);
    setSprite(sprite);
    mDamage = damage;
    setSpeed(speed);
    addIgnoredTarget(passThrough);
    setPosition(x, y);
    addModifier(new MoveModifier(this, mSpeed, mAngle, -1.0f));
}

bool Laser03Child::isIgnored(const AbstractEntity* target) const
{
    return std::find(mIgnored.begin(), mIgnored.end(), target) != mIgnored.end();
}

void Laser03Child::updateChild(float dt)
{
    updateModifiers(dt);
    if (mState == kFinished)
        mDead = true;
    if (mExplode)
        mExplosion.update(dt);
    // The look is gone after a bursting hit, while the shot lives on until the burst ends.
    if (mVisual) {
        mVisual->setPosition(mX, mY);
        mVisual->mAngle = Utils::normalizeAngle(mAngle);
    }
}

void Laser03Child::update(float dt)
{
    updateChild(dt);
}

void Laser03Child::render()
{
    if (mVisual)
        mVisual->render();
    if (mExplode)
        mExplosion.render();
}

// Returns true only on the call that changes the state; a shot already finishing is left alone.
bool Laser03Child::moveStateOffScreen()
{
    if (mState == kFlying && Utils::isOffScreen(*this)) {
        mState = kFinishing;
        return true;
    }
    return false;
}

void Laser03Child::process()
{
    processModifiers();
    if (mState == kFlying)
        moveStateOffScreen();
    else if (mExplosion.isDoneAtOrBelow(kStopped))
        mState = kFinished;
}

void Laser03Child::hit(AbstractEntity* target)
{
    if (!mActive)
        return;
    // The shot stays active here, so it can still hit another target afterwards. Clearing the flag
    // keeps the burst from being updated and drawn.
    if (isIgnored(target)) {
        // Passing through the target that split its parent.
        mExplode = false;
        return;
    }
    // Without the explode flag there is no burst to wait for, so the shot dies at once instead of
    // passing through kFinishing.
    if (mExplode) {
        mExplosion.fireAt(mX, mY);
        mVisual.reset();
        mState = kFinishing;
    } else {
        mDead = true;
    }
    mActive = false;
}

// Deals no damage itself; it answers true just for the enemies this shot passes through.
bool Laser03Child::hitEnemy(AbstractEnemy* enemy)
{
    return isIgnored(enemy);
}

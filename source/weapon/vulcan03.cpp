/*
 * Draws a bullet along a fixed rotation with a trail behind it and sends a child shot onward from
 * the point of impact. The constructor replaces the look set by its base class. On a hit, landHit
 * fires the burst and spawnChild builds the follower, while isSpent tells when both particle
 * systems have run out.
 */
#include "weapon/vulcan03.h"
#include "weapon/shotparticles.h"

#include "enemy/absorberweapon.h"
#include "helper/utilsgeometry.h"
#include "hge/hgesprite.h"
#include "levelworld.h"
#include "weapon/vulcanchild.h"

namespace {

constexpr float kStopped = ShotParticles::kStopped;
constexpr float kChildDamage = 2.0f;

}  // namespace

Vulcan03::Vulcan03(float x, float y, float angle) : Gauss02(x, y, angle)
{
    useSprite("weapon-vulcan-03");
    mCategory = kCategoryGunShot;
    mKind = kVulcan03;
    // No spin: the sprite stays along the heading.
    mSpinRate = 0.0f;
    // Rendering turns the sprite by mSpin, not mAngle, so the heading has to be copied once it is
    // known.
    mSpin = mAngle;
    mTrail.reset("vulcan-03-trail");
    mTrail.fireAt(x, y);
    mExplosion.reset("weapon-explosion");
}

void Vulcan03::update(float dt)
{
    flightStepThenEnd(dt);
    spin(mSpinRate, dt);
    advanceParticles(dt);
}

void Vulcan03::render()
{
    mTrail.render();
    if (mSprite)
        mSprite->RenderEx(mX, mY, Utils::toRadians(mSpin), 1.0f);
    if (mExplode)
        mExplosion.render();
}

bool Vulcan03::isSpent() const
{
    return mTrail.isDoneBelow(kStopped) && mExplosion.exists() && mExplosion.isDoneBelow(kStopped);
}

void Vulcan03::landHit(AbstractEntity* target)
{
    // An absorber gets neither burst nor child; for other targets the child is spawned even
    // without the explode flag.
    if (!AbsorberWeapon::isAbsorber(target)) {
        if (mExplode)
            mExplosion.fireAt(mX, mY);
        spawnChild(target);
    }
}

void Vulcan03::spawnChild(AbstractEntity* target)
{
    auto* child = new VulcanChild();
    child->launch("weapon-vulcan-03", mX, mY, mAngle, 1.0f, kChildDamage, mSpeed, target);
    // Fired where the child starts, so that its first particles do not
    // streak in from the screen's corner.
    child->mTrail.reset("vulcan-03-trail");
    child->mTrail.fireAt(mX, mY);
    LevelWorld::instance()->addPendingPlayerShot(child);
}

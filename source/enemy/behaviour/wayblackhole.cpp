/*
 * Steps the owner along the current heading, then aims again at the hole, so the heading set in
 * the constructor serves the first step alone. update moves, shrinks and starts the burst, render
 * draws it, and apply marks the owner dead once no particle is left.
 */
#include "enemy/behaviour/wayblackhole.h"

#include "enemy/abstractenemy.h"
#include "hge/hgeparticle.h"
#include "helper/utilsgeometry.h"
#include "resourcemanager.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float kPullSpeed = 300.0f;
// Within this distance of the hole the owner shrinks.
constexpr float kShrinkRange = 256.0f;
constexpr float kShrinkPerSecond = 1.2f;
constexpr float kBurstScale = 0.07f;

}  // namespace

WayBlackHole::WayBlackHole(AbstractEnemy* owner, bool cycle, std::vector<WayPointRecord> records)
    : WayPoint(owner, cycle, std::move(records), NoPlacement{})
{
    mTypeName = "wayblackhole";
    // Without records the base constructor has drawn a random wandering point; this replaces it,
    // which is why measure runs again below.
    if (mRecords.empty()) {
        mTargetX = owner->mX;
        mTargetY = owner->mY;
    }
    mWaitElapsed = 0.0f;
    // Names the base version, so no override of setSpeed takes part.
    owner->AbstractEntity::setSpeed(kPullSpeed);
    owner->mWaiting = false;
    owner->mMayShoot = false;
    measure();
    mHeading = Utils::angleTo(owner->mX, owner->mY, mTargetX, mTargetY);
}

WayBlackHole::~WayBlackHole() = default;

void WayBlackHole::update(float dt)
{
    const float radians = Utils::toRadians(mHeading);
    mOwner->mX += std::cos(radians) * mOwner->mSpeed * dt;
    mOwner->mY += std::sin(radians) * mOwner->mSpeed * dt;
    mDistance = Utils::distance(mOwner->mX, mOwner->mY, mTargetX, mTargetY);
    mHeading = Utils::angleTo(mOwner->mX, mOwner->mY, mTargetX, mTargetY);
    if (mDistance < kShrinkRange) {
        // From scale 1 the burst comes after about 0.78 s: (1 - 0.07) / 1.2.
        const float scale = std::max(0.0f, mOwner->mScale - kShrinkPerSecond * dt);
        mOwner->setScale(scale);
        // The scale stays below the limit from here on; the null check keeps the burst from
        // restarting every frame.
        if (!mParticles && scale < kBurstScale) {
            mParticles.reset(ResourceManager::instance()->getParticle("black-hole-explosion", true));
            mParticles->FireAt(mOwner->mX, mOwner->mY);
        }
    }
    if (mParticles) {
        mParticles->Update(dt);
    }
}

void WayBlackHole::render()
{
    if (mParticles) {
        mParticles->Render();
    }
}

void WayBlackHole::apply()
{
    if (mParticles && mParticles->GetParticlesAlive() == 0) {
        mOwner->mDead = true;
    }
}

/*
 * Steers a missile in two halves. In process, steer keeps or finds a target and sets only the
 * desired heading; in update, turnToTarget moves the real heading toward it at the turn rate. A
 * search takes the best listed enemy and the best installation part and keeps the nearer. The
 * target is held weakly, so an enemy that goes away simply stops being one. Impact and the end of
 * the missile's life both go through hit, which stops the flight and leaves the trail and burst to
 * play out before update marks the missile dead.
 */
#include "weapon/homing01.h"

#include "enemy/abstractenemy.h"
#include "enemy/compositeenemy.h"
#include "helper/utilsgeometry.h"
#include "hge/hgeanim.h"
#include "hge/hgeparticle.h"
#include "hge/hgesprite.h"
#include "resourcemanager.h"
#include "weapon/missilelook.h"

#include <hge.h>

#include <cmath>

namespace {

constexpr float kHomingDelay = 0.08f;
constexpr float kLife = 3.0f;
constexpr float kDeadBand = 5.0f;
// Kind codes of enemies that the search treats apart.
constexpr int kCompositeKind = AbstractEnemy::KindComposite;
constexpr int kInstallationKind = AbstractEnemy::KindTemporary;

// Bearing windows of the enemy search, narrowest first: a cone ahead of a
// missile fired upward, the upper half, everything.
constexpr float kEnemyWindows[3][2] = {{260.0f, 280.0f}, {180.0f, 360.0f}, {0.0f, 359.9f}};

bool takesMissiles(const AbstractEnemy& enemy)
{
    return !enemy.isDead() && enemy.mHomingTarget;
}

// Stopped: no live particle and the age of a stopped system.
bool isStoppedOrAbsent(const hgeParticleSystem* particles)
{
    if (!particles)
        return true;
    const float age = particles->GetAge();
    return particles->GetParticlesAlive() == 0 && age > -2.01f && age < -1.99f;
}

}  // namespace

Homing01::Homing01(float x, float y, float angle)
{
    placeAt(x, y, angle);
    mAnimation = MissileLook::takeAnimation(*this, "weapon-homing-01", 1.0f);
    // The trail has to be in place before setUp, which fires it.
    mTrail.reset(ResourceManager::instance()->getParticle("homing-01-trail", true, true));
    setUp(angle);
}

Homing01::Homing01()
{
    placeAt(0.0f, 0.0f, 270.0f);
    setUp(270.0f);
}

Homing01::Homing01(std::string_view name, float x, float y, float angle, std::string_view trailName)
{
    placeAt(x, y, angle);
    mAnimation = MissileLook::findAnimation(*this, name, 1.0f);
    if (!mAnimation) {
        mFallbackSprite.reset(ResourceManager::instance()->getSprite(name, true, true));
        mWidth = static_cast<float>(mHge->Texture_GetWidth(mFallbackSprite->GetTexture(), true));
        mHeight = static_cast<float>(mHge->Texture_GetHeight(mFallbackSprite->GetTexture(), true));
        mFallbackSprite->SetHotSpot(1.0f, mHeight / 2.0f);
    }
    mTrail.reset(ResourceManager::instance()->getParticle(trailName, true, false));
    setUp(angle);
}

Homing01::~Homing01() = default;

void Homing01::setUp(float angle)
{
    // setUp starts the trail at mX and mY, so each constructor calls placeAt first.
    mCategory = kCategoryMissile;
    mKind = kHoming01;
    if (mTrail)
        mTrail->FireAt(mX, mY);
    mHeading = angle;
    mLifeClock = 0.0f;
    mLife = kLife;
    mTurnDirection = 1.0f;
    mHomingClock = 0.0f;
}

void Homing01::update(float dt)
{
    advanceLook(dt);
    // With no animation, trail or burst the missile still turns and counts its time, but does not
    // move here.
    if (mAnimation || mTrail || mExplosionParticles)
        flightStep(dt);
    turnToTarget(dt);
    if (mHomingClock < kHomingDelay)
        mHomingClock += dt;
    if (mLife > 0.0f && mLifeClock < mLife)
        mLifeClock += dt;
    // An animated missile cannot end while its animation exists; hit removes it, and from then on
    // the particles decide.
    if (mAnimation)
        return;
    mDead = isStoppedOrAbsent(mTrail.get()) && isStoppedOrAbsent(mExplosionParticles.get());
}

void Homing01::render()
{
    if (mExplosionParticles)
        mExplosionParticles->Render();
    if (mAnimation)
        mAnimation->RenderEx(mX, mY, mAngleRad, 1.0f);
    if (mFallbackSprite)
        mFallbackSprite->RenderEx(mX, mY, mAngleRad, 1.0f);
    if (mTrail)
        mTrail->Render();
}

void Homing01::process()
{
    if (mTrail)
        mTrail->MoveTo(mX, mY, false);
    // Steering comes before the life check, so a missile still aims in the pass in which it runs
    // out.
    steer();
    if (mLife > 0.0f && mLifeClock >= mLife) {
        // Out of fuel: it explodes where it is.
        mExplode = true;
        // hit makes a burst only when mExplode is set, hence the order. The life clock stays full,
        // so later passes come here again, and hit returns early as mActive is false.
        hit(nullptr);
    }
    processModifiers();
}

void Homing01::hit(AbstractEntity*)
{
    if (!mActive)
        return;
    if (mExplode)
        mExplosionParticles = MissileLook::fireParticles(explosionName(), mX, mY);
    // update goes on calling flightStep while the particles play, so without this the spent
    // missile would drift on.
    mSpeed = 0.0f;
    if (mTrail)
        mTrail->Stop();
    mAnimation.reset();
    mActive = false;
}

bool Homing01::isFinished()
{
    // Both systems must exist and be spent; a missile that has not burst, or has no trail, answers
    // false.
    return mTrail && MissileLook::isSpent(*mTrail, 1.5f) && mExplosionParticles &&
           MissileLook::isSpent(*mExplosionParticles, 1.5f);
}

void Homing01::turnToTarget(float dt)
{
    const float a = mAngle;
    const float h = mHeading;
    if (a == h)
        return;
    // Picks the shorter way round across 0. From 350 to 10 the way up is 370 - 350 = 20 against
    // 340 down, so it turns up. At exactly 180 degrees apart, 90 to 270 turns down and 270 to 90
    // turns up.
    if (a < h)
        mTurnDirection = (a + 360.0f) - h <= h - a ? -1.0f : 1.0f;
    else
        mTurnDirection = (h + 360.0f) - a <= a - h ? 1.0f : -1.0f;
    const float next = Utils::normalizeAngle(a + mTurnRate * dt * mTurnDirection);
    // The next heading is tested, not the present one. With a desired heading of 270 and the
    // missile at 263, a step of 3 gives 266, inside 265 to 275, so it stays at 263 and does not
    // swing about the goal.
    if (Utils::normalizeAngle(h - kDeadBand) <= next && next <= Utils::normalizeAngle(h + kDeadBand))
        return;
    setAngle(next);
}

std::shared_ptr<AbstractEnemy> Homing01::liveTarget() const
{
    std::shared_ptr<AbstractEnemy> target = mTarget.lock();
    // Only existence and death are checked here; hasTargets tests mHomingTarget.
    if (target && target->isDead())
        return nullptr;
    return target;
}

void Homing01::releaseTargets()
{
    // This is the owning pointer of a wrapped installation part; mTarget merely watches it.
    mPlatformTarget.reset();
    mTarget.reset();
}

bool Homing01::hasTargets() const
{
    // A missile that holds a live target searches nothing.
    if (const auto target = liveTarget(); target && target->mHomingTarget)
        return true;
    if (mTargets) {
        for (const auto& enemy : *mTargets) {
            if (enemy && takesMissiles(*enemy))
                return true;
        }
    }
    return hasPlatformTargets();
}

Homing01::TargetList Homing01::filterByBearing(float low, float high, const TargetList& list) const
{
    TargetList kept;
    for (const auto& entry : list) {
        if (!entry)
            continue;
        const float bearing = Utils::angleTo(mX, mY, entry->mX, entry->mY);
        if (low < bearing && bearing < high)
            kept.push_back(entry);
    }
    return kept;
}

std::shared_ptr<AbstractEnemy> Homing01::findNearest(const TargetList& list) const
{
    // A negative distance means that nothing has been found yet.
    float best = -1.0f;
    std::shared_ptr<AbstractEnemy> nearest;
    for (const auto& entry : list) {
        if (!entry)
            continue;
        const float d = Utils::distance(entry->mX, entry->mY, mX, mY);
        if (best < 0.0f || best > d) {
            best = d;
            nearest = entry;
        }
    }
    return nearest;
}

std::weak_ptr<AbstractEnemy> Homing01::findTarget()
{
    std::shared_ptr<AbstractEnemy> enemy;
    if (mTargets) {
        TargetList candidates;
        for (const auto& entry : *mTargets) {
            if (entry && takesMissiles(*entry))
                candidates.push_back(entry);
        }
        // The window counts before the distance: an enemy 500 away at bearing 270 beats one 50
        // away at bearing 200, because the search stops at the first window that yields one.
        for (const auto& window : kEnemyWindows) {
            enemy = findNearest(filterByBearing(window[0], window[1], candidates));
            if (enemy)
                break;
        }
    }
    // This call replaces mPlatformTarget, so it must come before the comparison below.
    selectPlatformTarget();
    const std::shared_ptr<AbstractEnemy>& installation = mPlatformTarget;
    if (enemy && installation) {
        // Between the two winners only distance counts, whatever window each came from.
        const float toEnemy = Utils::distance(enemy->mX, enemy->mY, mX, mY);
        const float toInstallation = Utils::distance(installation->mX, installation->mY, mX, mY);
        return toInstallation <= toEnemy ? installation : enemy;
    }
    if (installation)
        return installation;
    return enemy;
}

void Homing01::steer()
{
    // An installation part that is no longer on a listed installation is let
    // go at once, targets or not: kept over frames without targets, its
    // pointers could outlive the installation.
    std::shared_ptr<AbstractEnemy> target = liveTarget();
    if (target && target->mKind == kInstallationKind && !isPlatformTargetValid()) {
        releaseTargets();
        target.reset();
    }
    // During the delay the missile keeps its launch heading.
    if (mHomingClock < kHomingDelay || !hasTargets())
        return;
    // A live target is kept even when a nearer one appears; a search runs only when there is none.
    if (!target) {
        mTarget = findTarget();
        target = liveTarget();
    }
    if (!target)
        return;

    float aimX = target->mX;
    float aimY = target->mY;
    if (target->mKind == kInstallationKind) {
        if (!getPlatformAimPoint(aimX, aimY)) {
            // Dropping the target makes the next pass search again.
            mTarget.reset();
            return;
        }
    } else if (target->mKind == kCompositeKind) {
        // No armed part reported: the point stays at (0, 0), which is ignored.
        PathPoint part;
        // The kind code is what makes this cast valid.
        static_cast<CompositeEnemy&>(*target).findNearestTarget(part);
        aimX = part.x;
        aimY = part.y;
    }
    if (std::fabs(aimX) < 0.1f && std::fabs(aimY) < 0.1f)
        return;
    // Only the wish changes here; the heading itself turns in turnToTarget, within the turn rate.
    mHeading = Utils::angleTo(mX, mY, aimX, aimY);
    mTurnDirection = Utils::angleDifference(mAngle, mHeading) < 0.0f ? -1.0f : 1.0f;
}

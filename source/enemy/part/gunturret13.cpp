/*
 * Couples a burst gun to a growing sphere. charge() starts the growth, onAction() hears its end
 * and gives the front burst weapon a delay of -1, and onBurstCycleDone() recognises that negative
 * delay, parks the weapon and charges again. The sphere is an entity of its own, so each update
 * places it and advances it before the common step.
 */
#include "enemy/part/gunturret13.h"

#include "entity/entity.h"
#include "helper/utilsgeometry.h"
#include "modifier/rotationmodifier.h"
#include "modifier/scalemodifier.h"
#include "resourcemanager.h"
#include "weapondescription.h"

#include <cmath>

namespace {

constexpr float kAhead = 45.0f;
constexpr float kGrowth = 0.3f;
constexpr float kFull = 0.5f;
constexpr float kSpin = 500.0f;
// A burst weapon waits this long unless the sphere starts it.
constexpr float kHeld = 1000.0f;

}  // namespace

GunTurret13::GunTurret13() : GunTurret11(NoTrails{})
{
    setSprite("turret13");
    mSphere = std::make_unique<Entity>();
    mSphere->setSprite(ResourceManager::instance()->getSprite("sphere-yellow", true));
    mSphere->centerHotSpot();
    charge();
}

GunTurret13::~GunTurret13() = default;

void GunTurret13::charge()
{
    auto* grow = new ScaleModifier(1, mSphere.get(), kGrowth, 0.0f, kFull);
    // onAction() compares against this exact id; with another one the full sphere would release
    // nothing.
    grow->setId("start-fire");
    grow->setListener(this);
    mSphere->addModifier(grow);
    mSphere->addModifier(
        new RotationModifier(mSphere.get(), kSpin, -1.0f, mHge->Random_Int(0, 1) == 0 ? -1 : 1));
}

void GunTurret13::update(float dt)
{
    updateEffects(dt);
    // The remaining turn is only read here, so the gun keeps turning until other code brings it
    // within 0.1.
    if (std::fabs(mRemainingTurn) > 0.1f) {
        const float step = mTurnSpeed * dt;
        mAngle += mRemainingTurn >= 0.0f ? step : -step;
        if (mTurnSpeed > 1.0f)
            aimShots(mAngle);
    }
    recoverTint(dt);
    // Computed after the turn step, so the sphere sits on this update's heading. At angle 0 a gun
    // at (100, 200) puts it at (145, 200).
    const PathPoint ahead = Utils::rotatePoint(PathPoint{mX + kAhead, mY, 0}, PathPoint{mX, mY, 0}, mAngle);
    mSphere->setPosition(ahead.x, ahead.y);
    mSphere->mOffsetX = mOriginX;
    mSphere->mOffsetY = mOriginY;
    mSphere->update(dt);
    updateCommon(dt);
}

void GunTurret13::render()
{
    GunPlatform::render();
    mSphere->render();
}

void GunTurret13::process()
{
    mSphere->process();
    GunPlatform::process();
}

void GunTurret13::onAction(const std::string& name)
{
    if (name != "start-fire")
        return;
    // The full sphere lets the burst go at once.
    if (!mBurstWeapons.empty())
        mBurstWeapons.front()->mShotDelay = -1.0f;
    mSphere->mVisible = false;
}

void GunTurret13::onBurstCycleDone()
{
    bool sphereStarted = false;
    for (const auto& weapon : mBurstWeapons) {
        // The sign must be tested before the delay is overwritten, as it is the only trace of a
        // start by the sphere.
        if (weapon->mShotDelay < 0.0f) {
            weapon->mShotDelay = kHeld;
            sphereStarted = true;
        }
    }
    // A burst the weapon's own interval started leaves the sphere growing.
    if (!sphereStarted)
        return;
    // The old growth and spin go first, or charge() would stack a second pair on them.
    mSphere->removeAllModifiers();
    charge();
    mSphere->mVisible = true;
}

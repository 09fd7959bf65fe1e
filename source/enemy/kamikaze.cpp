/*
 * Steers a homing enemy that either turns or speeds up. While homing, update compares the gap from
 * computeTurn with kAligned: above it the enemy brakes and turns, otherwise it boosts and lets out
 * its trail. mBoosting holds the current mode, so modifiers and particles are switched only when
 * the mode changes.
 */
#include "enemy/kamikaze.h"

#include "enemy/enemydescription.h"
#include "entity/entity.h"
#include "helper/utilsgeometry.h"
#include "hge/hgeparticle.h"
#include "modifier/speedmodifier.h"
#include "resourcemanager.h"

namespace {

constexpr float kBoostFactor = 5.0f;
constexpr float kBoostRate = 2000.0f;
constexpr float kBrakeRate = 1500.0f;

}  // namespace

Kamikaze::Kamikaze() = default;

Kamikaze::~Kamikaze() = default;

void Kamikaze::init(const EnemyDescription& description)
{
    initCommon(description);
    // Kept apart from the current speed, which the modifiers change. Both targets come from it, so
    // repeated boosts do not add up: 110 gives 550 every time.
    mBaseSpeed = description.mSpeed;
    addEntry("activate-homing-on");
    mTrail = std::make_unique<Entity>();
    // For this enemy the description's weapon field names the trail's particle system.
    mTrail->setParticleSystem(ResourceManager::instance()->getParticle(description.mWeapon, true));
    // Particles already out stay where they are.
    mTrail->mParticlesFollow = false;
    mTrail->setPosition(mX, mY);
}

void Kamikaze::update(float dt)
{
    if (mHoming) {
        computeTurn();
        if (mTurnGap > kAligned) {
            if (mBoosting) {
                mTrail->getParticleSystem()->Stop(false);
                // The opposite modifier has to go first, or the two would pull the speed both
                // ways.
                removeModifierByName("speed-increase");
                auto* brake = new SpeedModifier(this, kBrakeRate, -1, mBaseSpeed);
                brake->setTypeName("speed-decrease");
                addModifier(brake);
                mBoosting = false;
            }
            mAngle += mTurnRate * dt * static_cast<float>(mTurnDirection);
        } else if (!mBoosting) {
            mTrail->getParticleSystem()->FireAt(mX, mY);
            removeModifierByName("speed-decrease");
            auto* boost = new SpeedModifier(this, kBoostRate, 1, kBoostFactor * mBaseSpeed);
            boost->setTypeName("speed-increase");
            addModifier(boost);
            mBoosting = true;
        }
        setAngle(Utils::normalizeAngle(mAngle));
    }
    updateCommon(dt);
    // Follows updateCommon so that the trail takes the position of this step.
    mTrail->setPosition(mX, mY);
    mTrail->update(dt);
}

void Kamikaze::render()
{
    mTrail->render();
    renderCommon();
}

void Kamikaze::process()
{
    processCommon();
    mTrail->process();
}

void Kamikaze::onAction(const std::string& name)
{
    if (name == "activate-homing-on")
        mHoming = true;
    else if (name == "activate-homing-off")
        mHoming = false;
}

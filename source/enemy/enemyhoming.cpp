/*
 * Brings an enemy in from above, then lets it turn towards the player and shoot when lined up. The
 * entry sequence reports its id to onAction, which switches homing on; from then on each update
 * measures the gap to the ship, turns or grants a shot, and only afterwards moves. The fire step
 * uses up that grant, so the next aligned update has to give it again.
 */
#include "enemy/enemyhoming.h"

#include "enemy/enemyfire.h"

#include "cursor.h"
#include "enemy/enemydescription.h"
#include "helper/utilsgeometry.h"
#include "helper/weaponcreator.h"
#include "modifier/followedbyangle.h"
#include "modifier/movemodifier.h"
#include "modifier/sequencemodifier.h"
#include "weapondescription.h"

#include <cmath>

namespace {

constexpr float kEntrySpeed = 200.0f;
constexpr float kEntryDistance = 200.0f;

}  // namespace

EnemyHoming::EnemyHoming()
{
    mState = 0;
}

EnemyHoming::~EnemyHoming() = default;

void EnemyHoming::initCommon(const EnemyDescription& description)
{
    setSprite(description.mSprite);
    setSpeed(description.mSpeed);
    mMaxHealth = description.mHealth;
    mHealth = description.mHealth;
    setAngle(90.0f);
    mExplosionName = description.mExplosion;
    // A wave without it gives 0: the enemy never turns.
    mTurnRate = description.mShotDelay;
    placeAboveScreen();
}

void EnemyHoming::init(const EnemyDescription& description)
{
    initCommon(description);
    setWeapons(description.mWeapon);
    addEntry("activate-homing");
}

void EnemyHoming::addEntry(const std::string& activateId)
{
    auto* entry = new SequenceModifier();
    // The slide lasts 200 / 200 = 1 second. It is added first because the sequence runs its parts
    // in order, and the second part then flies along the enemy's heading.
    auto* slide = new MoveModifier(this, kEntrySpeed, 90.0f, kEntryDistance);
    slide->setId(activateId);
    // The enemy listens to its own slide; without this the activating id would not reach onAction
    // and homing would stay off.
    slide->setListener(this);
    entry->addModifier(slide);
    entry->addModifier(new FollowedByAngle(this, nullptr));
    addModifier(entry);
}

void EnemyHoming::computeTurn()
{
    float shipX = 0.0f;
    float shipY = 0.0f;
    Cursor::instance()->getUserCenter(shipX, shipY);
    const float bearing = Utils::angleTo(mX, mY, shipX, shipY);
    const float gap = Utils::angleDifference(mAngle, bearing);
    // A gap of -30 gives direction -1 and size 30; a gap of exactly 0 counts as +1.
    mTurnDirection = gap < 0.0f ? -1 : 1;
    mTurnGap = std::fabs(gap);
}

void EnemyHoming::update(float dt)
{
    if (mHoming) {
        computeTurn();
        if (mTurnGap > kAligned) {
            // While homing, this overrides a "fire" action received since the last update.
            mMayShoot = false;
            // At 90 degrees per second and a dt of 0.02 the heading changes by 1.8 degrees.
            mAngle += mTurnRate * dt * static_cast<float>(mTurnDirection);
        } else {
            mMayShoot = true;
        }
        // Set before updateCommon, so the movement of this same frame already follows the new
        // heading.
        setAngle(Utils::normalizeAngle(mAngle));
    }
    updateCommon(dt);
}

void EnemyHoming::fire(float dt, WeaponList& shots)
{
    if (!mMayShoot || mWeapons.empty())
        return;
    // Fires once the timer has passed the delay, not on reaching it.
    EnemyFire::eachDue(
        *this, dt,
        [&](WeaponDescription& weapon) {
            const auto centre = weapon.mBarrels.find(1);
            if (centre != weapon.mBarrels.end()) {
                // The heading is written into the barrels of group 1 because the request's own
                // angle stays 0. Other groups keep their angles.
                for (Barrel& barrel : centre->second)
                    barrel.mAngle = mAngle;
            }
            ShotRequest request;
            request.mDescription = &weapon;
            request.mRotate = true;
            request.mX = mX;
            request.mY = mY;
            request.mAngle = 0.0f;
            request.mOffsetX = mWidth * 0.5f;
            request.mOffsetY = mHeight * 0.5f;
            WeaponList made = WeaponCreator::createEnemyShots(request);
            shots.splice(shots.end(), made);
        },
        true);
    mMayShoot = false;
}

void EnemyHoming::onAction(const std::string& name)
{
    if (name == "activate-homing")
        mHoming = true;
    else if (name == "fire")
        mMayShoot = true;
}

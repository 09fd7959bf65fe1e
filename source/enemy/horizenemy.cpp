/*
 * Brings an enemy in from above the screen and then hands its movement to a WayPoint behaviour.
 * init fills mWayPoints before start reads the first of them for the drop, and the "arrived"
 * action makes the switch to shuttling over the same two points. Each process pass decides anew
 * whether the enemy may shoot, and fire acts on that flag.
 */
#include "enemy/horizenemy.h"

#include "enemy/behaviour/behaviour.h"
#include "enemy/behaviour/waypoint.h"
#include "enemy/enemydescription.h"
#include "enemy/enemyfire.h"
#include "enemy/stateanimations.h"
#include "helper/utilsgeometry.h"
#include "hge/hgeanim.h"
#include "hge/hgesprite.h"

#include <algorithm>

void HorizEnemy::init(const EnemyDescription& description)
{
    mShotDelay = description.mShotDelay;
    StateAnimations::load(*this, description.mSprite, {{0, "", -1}, {1, "-right", 2}, {2, "-left", 2}});
    StateAnimations::imageSize(*mStateAnimations.at(0).get(), false, mWidth, mHeight);
    StateAnimations::setHotSpots(*this, mWidth / 2.0f, mHeight / 2.0f);
    mRadius = std::max(mWidth, mHeight) / 2.0f;
    mKind = 5;
    mState = 0;
    setWeapons(description.mWeapon);
    mExplosionName = description.mExplosion;
    mHealth = description.mHealth;
    mMaxHealth = description.mHealth;
    setSpeed(description.mSpeed);

    const auto& shape = description.mShapePoints;
    // A shape of one point would leave the second point unset: it counts as
    // no shape.
    if (shape.size() >= 2) {
        mWayPoints = {WayPointRecord(shape[0].x, shape[0].y, 0.5f), WayPointRecord(shape[1].x, shape[1].y, 0.5f)};
    } else {
        // The second point lies 200 px toward the middle of the 1024 px range: a first x of 800
        // gives 600, one of 300 gives 500. Both points share one y, so the shuttle runs level.
        const int side = mHge->Random_Int(0, 1);
        const float y = mHge->Random_Float(mWidth, 400.0f);
        const float x1 = side == 1 ? mHge->Random_Float(512.0f, 1024.0f - mHeight) : mHge->Random_Float(mHeight, 512.0f);
        const float x2 = side == 1 ? x1 - 200.0f : x1 + 200.0f;
        mWayPoints = {WayPointRecord(x1, y, 0.5f), WayPointRecord(x2, y, 0.5f)};
    }
    // The image is drawn turned by 90 degrees, so its width is what reaches up and down; that is
    // why the start height uses mWidth.
    setPosition(mWayPoints[0].mX, -mWidth);
    start();
    mAngle = 90.0f;
    mAngleRad = Utils::toRadians(90.0f);
    loadEngine(description.mSprite);
}

void HorizEnemy::start()
{
    dropTo(mWayPoints[0].mX, mWayPoints[0].mY, 20.0f);
}

void HorizEnemy::onAction(const std::string& name)
{
    // The base version is not called, so there is no hover and no repeating "fire" timer here;
    // fire paces the shots itself.
    if (name != "arrived")
        return;
    setSpeed(70.0f);
    mEngines.stop();
    addBehaviour(std::make_unique<WayPoint>(this, true, true, mWayPoints));
}

void HorizEnemy::update(float dt)
{
    updateCommon(dt);
    mEngines.follow(*this, dt);
    if (mVisible) {
        if (hgeAnimation* animation = StateAnimations::find(*this, mState))
            animation->Update(dt);
    }
}

void HorizEnemy::render()
{
    mEngines.render();
    if (Behaviour* front = frontBehaviour())
        front->render();
    if (mVisible) {
        if (mSprite) {
            mSprite->RenderEx(mX, mY, mAngleRad, mScale);
        } else if (hgeAnimation* animation = StateAnimations::find(*this, mState)) {
            animation->RenderEx(mX, mY, Utils::toRadians(90.0f), mScale);
        }
    }
    renderEffects();
}

void HorizEnemy::process()
{
    processCommon();
    if (isDead())
        mEngines.stop();
    const hgeAnimation* animation = StateAnimations::find(*this, mState);
    // Set afresh on each pass, so permission ends as soon as the state returns to 0 or a new
    // animation starts playing. A state without an animation counts as not ready.
    mMayShoot = mState != 0 && animation && !animation->IsPlaying();
}

void HorizEnemy::fire(float dt, WeaponList& shots)
{
    if (mMayShoot)
        EnemyFire::timed(*this, dt, shots, this);
}

/*
 * Takes an enemy from above the screen to its formation point and keeps it there shooting. init
 * finds the point and start drops to it; the "arrived" action then swaps the drop for a small
 * ellipse and starts a repeating timer. That timer sends "fire" back to onAction, which sets
 * mMayShoot for the next volley.
 */
#include "enemy/linearhorenemy.h"

#include "helper/datanumber.h"
#include "enemy/formationdrop.h"

#include "enemy/behaviour/ellipseway.h"
#include "enemy/enemydescription.h"
#include "enemy/enemyfire.h"
#include "helper/utilsgeometry.h"
#include "hge/hgesprite.h"
#include "log.h"
#include "modifier/repeatsequencemodifier.h"
#include "modifier/timermodifier.h"

#include <algorithm>

void LinearHorEnemy::init(const EnemyDescription& description)
{
    mShotDelay = description.mShotDelay;
    setSprite(description.mSprite);
    mKind = 5;
    mState = 0;
    mRadius = std::max(mWidth, mHeight) / 2.0f;
    setWeapons(description.mWeapon);
    mExplosionName = description.mExplosion;
    mHealth = description.mHealth;
    mMaxHealth = description.mHealth;
    setSpeed(description.mSpeed);
    // Needs the image size, so it comes after setSprite; setPosition and start below read the
    // point it stores.
    takeFormationPoint(description);
    // Half the larger side above the top edge: a 60 by 80 image starts at y = -40.
    setPosition(mFormationX, -std::max(mWidth, mHeight) / 2.0f);
    start();
    mAngle = 90.0f;
    mAngleRad = Utils::toRadians(90.0f);
    loadEngine(description.mSprite);
}

void LinearHorEnemy::takeFormationPoint(const EnemyDescription& description)
{
    const PathPoint point =
        FormationDrop::point(*this, description, mHeight + 80.0f, 1024.0f - mWidth, mWidth, 400.0f);
    mFormationX = point.x;
    mFormationY = point.y;
}

void LinearHorEnemy::loadEngine(const std::string& name)
{
    if (name.empty())
        LOG_FATAL("In \"linear-enemy\" mandatory attribute engine" << DataNumber::origin());
    mEngines.load(name, *this);
}

void LinearHorEnemy::dropTo(float x, float y, float margin)
{
    FormationDrop::drop(*this, x, y, margin);
}

void LinearHorEnemy::start()
{
    dropTo(mFormationX, mFormationY, 15.0f);
}

void LinearHorEnemy::armFire()
{
    // "fire" every shot delay from now on: one timer that rewinds itself,
    // so that hovering costs no allocation per period.
    auto* every = new RepeatSequenceModifier();
    every->setRepeatCount(-1);
    every->addModifier(new TimerModifier("fire", this, mShotDelay));
    addModifier(every);
}

void LinearHorEnemy::update(float dt)
{
    updateCommon(dt);
    mEngines.follow(*this, dt);
}

void LinearHorEnemy::render()
{
    mEngines.render();
    if (mVisible && mSprite)
        mSprite->RenderEx(mX, mY, Utils::toRadians(mAngle), mScale);
    renderCommon();
}

void LinearHorEnemy::process()
{
    processCommon();
    if (isDead())
        mEngines.stop();
}

void LinearHorEnemy::onBlackHole(float x, float y)
{
    // Takes the repeating "fire" timer away as well. It comes first so that it cannot remove a
    // modifier added by the suction.
    removeAllModifiers();
    suckIntoBlackHole(x, y);
    mEngines.clear();
}

void LinearHorEnemy::fire(float dt, WeaponList& shots)
{
    EnemyFire::volley(*this, shots);
}

void LinearHorEnemy::onAction(const std::string& name)
{
    if (name == "arrived") {
        // Set here too because the timer's first "fire" comes one delay later: with a delay of 2
        // s, permission is given at 0, 2 and 4 s after arrival.
        mMayShoot = true;
        mEngines.stop();
        addBehaviour(std::make_unique<EllipseWay>(this, 10.0f, 5.0f));
        armFire();
    } else if (name == "fire") {
        mMayShoot = true;
    }
}

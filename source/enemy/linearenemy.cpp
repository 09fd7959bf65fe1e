/*
 * Flies an enemy straight down and lets a single timer decide when it shoots. The constructor sets
 * that timer before the speed is known, and init takes it away again from slow enemies. When it
 * goes off, onAction sets mMayShoot and fire hands the shot to EnemyFire::volley. Engine flames
 * follow after the common update and are drawn beneath the ship.
 */
#include "enemy/linearenemy.h"

#include "helper/datanumber.h"
#include "enemy/behaviour/linear.h"
#include "enemy/enemydescription.h"
#include "enemy/enemyfire.h"
#include "helper/utilsgeometry.h"
#include "log.h"
#include "modifier/ellipsemodifier.h"
#include "modifier/timermodifier.h"

LinearEnemy::LinearEnemy()
{
    addModifier(new TimerModifier("fire", this, mHge->Random_Float(0.4f, 2.5f)));
}

void LinearEnemy::init(const EnemyDescription& description)
{
    setSprite(description.mSprite);
    setWeapons(description.mWeapon);
    mExplosionName = description.mExplosion;
    mHealth = description.mHealth;
    mMaxHealth = description.mHealth;
    setSpeed(description.mSpeed);
    // The limit itself still counts as fast: 29 sways and loses its timer, 30 flies on and fires.
    if (description.mSpeed < 30.0f) {
        addModifier(new EllipseModifier(this, 30.0f, 10.0f, 90.0f));
        removeModifierById("fire");
    }
    start();
    loadEngine(description.mSprite);
}

void LinearEnemy::loadEngine(const std::string& name)
{
    if (name.empty())
        LOG_FATAL("In \"linear-enemy\" mandatory attribute engine" << DataNumber::origin());
    mEngines.load(name, *this);
}

void LinearEnemy::start()
{
    // With y growing downward, 90 degrees points to the bottom of the screen.
    mAngle = 90.0f;
    mAngleRad = Utils::toRadians(90.0f);
    addBehaviour(std::make_unique<Linear>(this, 90.0f));
}

void LinearEnemy::update(float dt)
{
    updateCommon(dt);
    mEngines.follow(*this, dt);
}

void LinearEnemy::render()
{
    mEngines.render();
    renderCommon();
}

void LinearEnemy::process()
{
    // Gone only 200 px below the screen: escorts may start low.
    processCommon(200.0f);
    if (isDead())
        mEngines.stop();
}

void LinearEnemy::onBlackHole(float x, float y)
{
    suckIntoBlackHole(x, y);
    mEngines.clear();
}

void LinearEnemy::fire(float dt, WeaponList& shots)
{
    EnemyFire::volley(*this, shots);
}

void LinearEnemy::onAction(const std::string& name)
{
    if (name == "fire")
        mMayShoot = true;
}

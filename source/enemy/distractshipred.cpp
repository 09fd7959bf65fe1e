/*
 * Loads one animation for each of three states, then takes the wave's values and starts a single
 * WayPoint behaviour. Both steps are needed before it can fly: the constructor leaves speed and
 * health at zero until init runs.
 */
#include "enemy/distractshipred.h"

#include "enemy/behaviour/waypoint.h"
#include "enemy/enemydescription.h"
#include "enemy/enemyfire.h"
#include "enemy/stateanimations.h"

DistractShipRed::DistractShipRed() : Piramid01(Bare{}, 0.0f, 0.0f)
{
    StateAnimations::load(*this, "distract-ship-red", {{0, "-fly", 6}, {1, "-right", 2}, {2, "-left", 2}});
    // Must follow the load, as at(0) throws when there is no such animation. The size of state 0
    // also sets the hot spots and the radius.
    StateAnimations::imageSize(*mStateAnimations.at(0).get(), true, mWidth, mHeight);
    StateAnimations::setHotSpots(*this, mWidth / 2.0f, mHeight / 2.0f);
    mRadius = mWidth / 2.0f;
    mKind = 10;
    mState = 0;
}

void DistractShipRed::init(const EnemyDescription& description)
{
    mHealth = description.mHealth;
    mMaxHealth = description.mHealth;
    setSpeed(description.mSpeed);
    setWeapons(description.mWeapon);
    mExplosionName = description.mExplosion;
    start();
}

void DistractShipRed::start()
{
    addBehaviour(std::make_unique<WayPoint>(this, false, false, std::vector<WayPointRecord>{}));
}

void DistractShipRed::fire(float dt, WeaponList& shots)
{
    EnemyFire::timed(*this, dt, shots);
}

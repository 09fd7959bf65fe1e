/*
 * Flies a particle ball until it is farther from its start than a distance drawn at random, then
 * bursts it and puts a mine in its place. update makes that decision and calls hit, which stops
 * the ball and fires the burst, before it releases the mine.
 */
#include "weapon/shot5.h"

#include "helper/stream.h"
#include "helper/utilsgeometry.h"
#include "enemy/mine.h"
#include "hge/hgeanim.h"
#include "modifier/alphamodifier.h"

#include <hge.h>

#include <cmath>

Shot5::Shot5(std::string_view particleName, float x, float y, float angle)
    : Shot2(particleName, x, y, angle)
    , mTeleportDistance(mHge->Random_Float(250.0f, 650.0f))
    , mStartX(x)
    , mStartY(y)
{
    // Replaces the burst template that Shot2 chose; nothing has been fired yet, so no running
    // burst is lost.
    mExplosion.reset("mine-teleport");
}

void Shot5::update(float dt)
{
    flightStep(dt);
    if (!mExplode && mActive && !mReleased &&
        Utils::distance(mX, mY, mStartX, mStartY) > mTeleportDistance) {
        // hit fires the burst only with this flag set, so it is raised first.
        mExplode = true;
        setSpeed(0.0f);
        hit(nullptr);
        releaseMine();
        Stream::instance()->playEffect("turret4-mine-show");
    }
    if (isFinished())
        mDead = true;
    advanceParticles(dt);
    updateModifiers(dt);
}

void Shot5::render()
{
    mTrail.render();
    if (mExplode)
        mExplosion.render();
}

void Shot5::hit(AbstractEntity*)
{
    mSprite = nullptr;
    mState = kFinishing;
    setSpeed(0.0f);
    // A bursting ball stays active here; only one without the explode flag is switched off at
    // once.
    if (mExplode)
        mExplosion.fireAt(mX, mY);
    else
        mActive = false;
}

void Shot5::releaseMine()
{
    mReleased = true;
    auto mine = std::make_shared<Mine>("mine-round");
    mine->setPosition(mX, mY);
    // Fades in from transparent.
    mine->addModifier(new AlphaModifier(mine->mStateAnimations[0].get(), 300.0f, 1, false));
    mSpawnedEnemies.push_back(std::move(mine));
}

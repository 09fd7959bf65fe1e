/*
 * Drives the owner along its angle while the animation and the engine trail run beside it. update
 * moves the owner, and apply then brings the trail's source after it. Building it already turns
 * the owner, but speed, state and the lit trail come with start.
 */
#include "enemy/behaviour/flyaway.h"

#include "enemy/abstractenemy.h"
#include "helper/utilsgeometry.h"
#include "hge/hgeanim.h"
#include "hge/hgeparticle.h"
#include "resourcemanager.h"

#include <cmath>

FlyAway::FlyAway(AbstractEnemy* owner, hgeAnimation* animation, int startFrame)
    : Behaviour(owner, animation),
      mTrail(ResourceManager::instance()->getParticle("piramid01-engine", true, true))
{
    mAnimation->SetMode(HGEANIM_FWD | HGEANIM_NOLOOP);
    mAnimation->Play();
    mAnimation->SetFrame(startFrame);
    owner->mAngle = 90.0f;
    owner->mAngleRad = Utils::kPi / 2.0f;
}

// Defined here because the unique_ptr needs the complete particle class, which the header only
// declares.
FlyAway::~FlyAway() = default;

void FlyAway::update(float dt)
{
    mAnimation->Update(dt);
    mTrail->Update(dt);
    mOwner->setPosition(mOwner->mX + std::cos(mOwner->mAngleRad) * mOwner->mSpeed * dt,
                        mOwner->mY + std::sin(mOwner->mAngleRad) * mOwner->mSpeed * dt);
}

void FlyAway::render()
{
    mTrail->Render();
}

void FlyAway::apply()
{
    // With false, particles already in the air stay where they are and form the trail.
    mTrail->MoveTo(mOwner->mX, mOwner->mY - 30.0f, false);
}

void FlyAway::lightTrail()
{
    mTrail->FireAt(mOwner->mX, mOwner->mY - 30.0f);
}

void FlyAway::start()
{
    mOwner->setState(4);
    mOwner->setSpeed(750.0f);
    lightTrail();
}

/*
 * Flies a missile made of an animation, a particle trail and, after a hit, a burst. placeAt has to
 * come before setLook, because the trail is fired from the position it sets. update steps the
 * look, moves the missile and marks it dead once isFinished holds, while process brings the
 * trail's emitter to the new position. impact stops the missile and takes its animation away,
 * leaving trail and burst to die out.
 */
#include "weapon/simple01.h"

#include "hge/hgeanim.h"
#include "hge/hgeparticle.h"
#include "hge/hgerect.h"
#include "weapon/missilelook.h"

#include <cmath>

// Leaves the missile without animation or trail; if setLook is not called, the first update marks
// it dead.
Simple01::Simple01()
{
    mCategory = kCategoryMissile;
    mKind = kRocket;
}

Simple01::Simple01(float x, float y, float angle)
    : Simple01()
{
    placeAt(x, y, angle);
    setLook("weapon-simple-01", 0.0f, 0.0f, "simple-01-trail", 5.0f);
}

Simple01::~Simple01() = default;

void Simple01::placeAt(float x, float y, float angle)
{
    mX = x;
    mY = y;
    setAngle(angle);
}

void Simple01::setLook(std::string_view animation, float hotX, float hotYShift, std::string_view trail,
                       float trailY)
{
    mAnimation = MissileLook::takeAnimation(*this, animation, hotX, hotYShift);
    mTrail = MissileLook::fireParticles(trail, mX, mY + trailY);
    // isFinished reads the trail's bounding box, which the particle system keeps up to date only
    // when told to.
    mTrail->TrackBoundingBox(true);
}

void Simple01::advanceLook(float dt)
{
    if (mAnimation)
        mAnimation->Update(dt);
    if (mTrail)
        mTrail->Update(dt);
    if (mExplosionParticles)
        mExplosionParticles->Update(dt);
}

void Simple01::flightStep(float dt)
{
    flyStraight(mAngleRad, dt);
}

void Simple01::update(float dt)
{
    advanceLook(dt);
    flightStep(dt);
    if (isFinished())
        mDead = true;
    updateModifiers(dt);
}

void Simple01::render()
{
    if (mExplosionParticles)
        mExplosionParticles->Render();
    if (mAnimation)
        mAnimation->RenderEx(mX, mY, mAngleRad, 1.0f);
    if (mTrail)
        mTrail->Render();
}

void Simple01::process()
{
    // Only the emitter moves; live particles stay behind and form the trail.
    if (mTrail)
        mTrail->MoveTo(mX, mY, false);
    processModifiers();
}

bool Simple01::isExploding() const
{
    if (!mExplosionParticles || !mTrail)
        return false;
    const float age = mTrail->GetAge();
    return age >= -1.99f && age < 2.01f;
}

bool Simple01::impact(std::string_view explosion)
{
    bool made = false;
    if (mExplode) {
        // A second impact replaces the first burst; the replaced one is freed.
        mExplosionParticles = MissileLook::fireParticles(explosion, mX, mY);
        made = true;
    }
    mSpeed = 0.0f;
    // Ends the emission but keeps the live particles, which isFinished then waits for.
    if (mTrail)
        mTrail->Stop();
    mAnimation.reset();
    mActive = false;
    // True when a burst was made, false when the missile was only stopped because its explode flag
    // is clear.
    return made;
}

void Simple01::hit(AbstractEntity*)
{
    if (isExploding())
        return;
    impact("simple-01-explosion");
}

bool Simple01::isFinished()
{
    if (mTrail && mTrail->GetParticlesAlive() > 0) {
        // The trail lies wholly above the screen.
        hgeRect box;
        mTrail->GetBoundingBox(&box);
        // y2 is the lower edge: a trail from -40 to -5 ends the missile, one from -40 to 3 does
        // not.
        if (box.y2 <= 0.0f)
            return true;
    }
    if (!mTrail)
        return true;
    // A missile stopped without a burst waits for its trail alone.
    return MissileLook::isSpent(*mTrail, -1.5f) && MissileLook::isSpentOrAbsent(mExplosionParticles.get(), -1.5f);
}

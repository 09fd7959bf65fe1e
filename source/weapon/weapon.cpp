/*
 * Drives a shot assembled from optional sprites and a particle system. Modifiers move it in
 * update, and the particles follow. Leaving the screen or being hit puts it in the finishing
 * state; process then stops the particles and, on later passes, waits for them to be spent before
 * setting the dead flag.
 */
#include "weapon/weapon.h"

#include "helper/utilsgeometry.h"
#include "hge/hgeanim.h"
#include "hge/hgeparticle.h"
#include "hge/hgesprite.h"
#include "weapon/missilelook.h"

#include <hge.h>

Weapon::Weapon() = default;

Weapon::~Weapon() = default;

void Weapon::setSprite(hgeSprite* sprite)
{
    // Ownership passes to the shot and the previous sprite is deleted; a null sprite leaves the
    // old size in place.
    mSprite.reset(sprite);
    if (!sprite)
        return;
    mWidth = static_cast<float>(mHge->Texture_GetWidth(sprite->GetTexture(), true));
    mHeight = static_cast<float>(mHge->Texture_GetHeight(sprite->GetTexture(), true));
}

// Relies on the size stored by setSprite, so it has to run after it.
void Weapon::centerHotSpot()
{
    if (mSprite)
        mSprite->SetHotSpot(mWidth / 2.0f, mHeight / 2.0f);
}

void Weapon::update(float dt)
{
    updateModifiers(dt);
    if (mParticles) {
        mParticles->Update(dt);
        // The emitter moves after the modifiers have set the position; false leaves particles
        // already emitted where they are.
        mParticles->MoveTo(mX, mY, false);
    }
    if (mSecondSprite)
        mSecondSprite->Update(dt);
}

void Weapon::render()
{
    const float rotation = Utils::toRadians(mAngle);
    if (mSecondSprite)
        mSecondSprite->RenderEx(mX, mY, rotation, mSecondScale);
    if (mSprite)
        mSprite->RenderEx(mX, mY, rotation, mScale);
    if (mParticles)
        mParticles->Render();
}

void Weapon::leaveStep()
{
    if (mState == kFlying) {
        if (Utils::isOffScreen(*this))
            mState = kFinishing;
    } else if (mState == kFinishing) {
        if (mParticles)
            mParticles->Stop();
        mState = kFinishingLast;
    }
}

void Weapon::process()
{
    if (mState == kFinishingLast) {
        if (mParticles && MissileLook::isSpent(*mParticles, -1.5f)) {
            mState = kFinished;
            mDead = true;
        }
    } else {
        leaveStep();
    }
    processModifiers();
}

void Weapon::hit(AbstractEntity*)
{
    if (!mActive)
        return;
    mSprite.reset();
    mSecondSprite.reset();
    // The particles are kept: the next process call stops them through leaveStep.
    mState = kFinishing;
    mActive = false;
}

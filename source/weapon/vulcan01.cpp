/*
 * Flies a bullet straight along its heading until it leaves the screen or hits something. The
 * update moves it and sets the dead flag, while process advances the state that a bursting shot
 * waits on. A hit starts the burst through burstOrEnd; stepState then holds the shot until the
 * particles are done, and isFinished reports this to the next flight step.
 */
#include "weapon/vulcan01.h"

#include "helper/utilsgeometry.h"
#include "hge/hgesprite.h"
#include "resourcemanager.h"

#include <cmath>

namespace {

constexpr float kDefaultSpeed = 900.0f;
constexpr float kStraightUp = 270.0f;
// The burst of a bullet has stopped at this age (-2: stopped after firing).
constexpr float kBurstStopped = -2.0f;

}  // namespace

Vulcan01::Vulcan01()
{
    useSprite("weapon-vulcan-01");
    setAngle(kStraightUp);
    mCategory = kCategoryGunShot;
    mKind = kVulcan01;
    mExplosion.reset("weapon-explosion");
}

Vulcan01::Vulcan01(float x, float y, float angle) : Vulcan01()
{
    mX = x;
    mY = y;
    setAngle(angle);
    mSpeed = kDefaultSpeed;
}

// The delegated constructor has already loaded the default sprite, so useSprite runs again to make
// size and hot spot match the new image.
Vulcan01::Vulcan01(std::string_view spriteName, float x, float y, float angle) : Vulcan01(x, y, angle)
{
    useSprite(spriteName);
    // Shots made from a sprite name (the corner and weaving shots) are not
    // counted as gun shots by category.
    mCategory = kCategoryOther;
}

void Vulcan01::useSprite(std::string_view name)
{
    mSprite = ResourceManager::instance()->getSprite(name, false, true);
    const HTEXTURE texture = mSprite->GetTexture();
    mWidth = static_cast<float>(mHge->Texture_GetWidth(texture, true));
    mHeight = static_cast<float>(mHge->Texture_GetHeight(texture, true));
    mSprite->SetHotSpot(mWidth / 2.0f, mHeight / 2.0f);
}

void Vulcan01::flightStep(float dt)
{
    flyStraight(mAngle * Utils::kPi / 180.0f, dt);
}

void Vulcan01::flightStepThenEnd(float dt)
{
    flightStep(dt);
    if (isFinished())
        mDead = true;
}

void Vulcan01::update(float dt)
{
    updateModifiers(dt);
    flightStepThenEnd(dt);
    if (mExplode)
        mExplosion.update(dt);
}

// A turn made by the modifiers here steers the next flight step, whereas in update it steers the
// current one.
void Vulcan01::flyThenModifiers(float dt)
{
    flightStepThenEnd(dt);
    if (mExplode)
        mExplosion.update(dt);
    updateModifiers(dt);
}

void Vulcan01::drawSprite(float rotation, float scale)
{
    if (mSprite)
        mSprite->RenderEx(mX, mY, rotation, scale);
    if (mExplode)
        mExplosion.render();
}

void Vulcan01::render()
{
    drawSprite(mAngleRad, mScale);
}

// Makes at most one transition per call; othersDone lets a caller hold the shot back for effects
// besides the burst.
void Vulcan01::stepState(float stoppedAge, bool othersDone)
{
    if (mState == kFlying) {
        if (isFinished())
            mState = kFinishing;
    } else if (mExplosion.isDoneAtOrBelow(stoppedAge) && othersDone) {
        mState = kFinished;
    }
}

void Vulcan01::process()
{
    processModifiers();
    stepState(kBurstStopped);
}

void Vulcan01::burstOrEnd(ShotParticles* flare)
{
    if (mExplode) {
        mExplosion.fireAt(mX, mY);
        if (flare)
            flare->fireAt(mX, mY);
        // Only the pointer is dropped, since the sprite is shared; drawSprite skips a null one
        // while the burst plays.
        mSprite = nullptr;
        mState = kFinishing;
    } else {
        mDead = true;
    }
}

void Vulcan01::hit(AbstractEntity*)
{
    if (!mActive)
        return;
    burstOrEnd();
    mActive = false;
}

bool Vulcan01::isFinished()
{
    return mExplode ? mState == kFinished : Utils::isOffScreen(*this);
}

// Test scaffolding: the plain player shot of the test scenes.

#include "scene/testshot.h"

#include "helper/utilsgeometry.h"
#include "hge/hgesprite.h"
#include "resourcemanager.h"

#include <cmath>

// Moves a player shot in a straight line and leaves its modifiers to the inherited updateModifiers
// and processModifiers. Leaving the screen or hitting a target sets mDead, after which render
// draws nothing.
TestShot::TestShot(float x, float y, float angle, float speed, float damage, const std::string& sprite)
{
    mCategory = kCategoryGunShot;
    mKind = kVulcan01;
    setPosition(x, y);
    setAngle(angle);
    setSpeed(speed);
    mDamage = damage;
    if (!sprite.empty()) {
        mSprite.reset(ResourceManager::instance()->getSprite(sprite, true));
        mWidth = mSprite->GetWidth();
        mHeight = mSprite->GetHeight();
        mSprite->SetHotSpot(mWidth / 2.0f, mHeight / 2.0f);
    }
}

// Defined here, where hgeSprite is a complete type: the header only forward-declares it, and
// unique_ptr needs the full type to delete it.
TestShot::~TestShot() = default;

void TestShot::update(float dt)
{
    mX += std::cos(mAngleRad) * mSpeed * dt;
    mY += std::sin(mAngleRad) * mSpeed * dt;
    updateModifiers(dt);
    if (Utils::hasLeftScreen(*this, 0.0f))
        mDead = true;
}

void TestShot::render()
{
    if (mSprite && !mDead)
        mSprite->RenderEx(mX, mY, mAngleRad);
}

void TestShot::process()
{
    processModifiers();
}

void TestShot::hit(AbstractEntity* target)
{
    // The base hit runs before this shot is marked finished and dead.
    AbstractWeapon::hit(target);
    mState = kFinished;
    mDead = true;
}

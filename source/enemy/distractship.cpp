/*
 * Runs a formation ship through its frame. The front behaviour moves it, the modifiers come after,
 * and it is marked dead once it has left the screen or isDead() reports it. Firing depends on a
 * flag that one volley uses up. The single action it answers replaces its behaviours with a
 * modifier that takes it downwards.
 */
#include "enemy/distractship.h"

#include "enemy/behaviour/behaviour.h"
#include "enemy/enemyfire.h"
#include "helper/myfont.h"
#include "helper/property.h"
#include "helper/utilsgeometry.h"
#include "hge/hgefont.h"
#include "hge/hgesprite.h"
#include "modifier/followedbyangle.h"
#include "resourcemanager.h"

#include <algorithm>

DistractShip::DistractShip(const std::string& sprite, float speed, float health)
    : Piramid01(Bare{}, speed, health), mSprite(ResourceManager::instance()->getSprite(sprite, false, true))
{
    mKind = 10;
    // Passing true asks HGE for the picture's original size rather than the padded texture's. A 60
    // by 40 picture gives a radius of 30 and a hot spot at (30, 20).
    mWidth = static_cast<float>(mHge->Texture_GetWidth(mSprite->GetTexture(), true));
    mHeight = static_cast<float>(mHge->Texture_GetHeight(mSprite->GetTexture(), true));
    mRadius = std::max(mWidth, mHeight) / 2.0f;
    mSprite->SetHotSpot(mWidth / 2.0f, mHeight / 2.0f);
    mState = 0;
    // Read once: the label is drawn every frame.
    mShowCurveName = Property::getInt("debug") != 0;
}

DistractShip::~DistractShip() = default;

void DistractShip::update(float dt)
{
    if (Behaviour* front = frontBehaviour())
        front->update(dt);
    // Tested after the behaviour's step but before the modifiers', so a move made by a modifier
    // counts from the next update.
    if (Utils::hasLeftScreen(*this, 0.0f))
        mDead = true;
    updateEffects(dt);
    updateModifiers(dt);
}

void DistractShip::process()
{
    stepBehaviours();
    processEffects();
    if (isDead())
        mDead = true;
    processModifiers();
}

void DistractShip::render()
{
    if (Behaviour* front = frontBehaviour())
        front->render();
    // Hides only the sprite and its label; the behaviour and the effects are still drawn.
    if (mVisible) {
        mSprite->RenderEx(mX, mY, mAngleRad, mScale, 0.0f);
        if (mShowCurveName && !mCurveName.empty()) {
            ResourceManager::instance()->getFont("neuropol-14")->render(mX - mWidth / 2.0f, mY - mHeight / 2.0f,
                                                                        HGETEXT_CENTER, mCurveName);
        }
    }
    renderEffects();
}

HTEXTURE DistractShip::getTexture()
{
    return mSprite->GetTexture();
}

void DistractShip::fire(float dt, WeaponList& shots)
{
    EnemyFire::volley(*this, shots);
}

void DistractShip::onAction(const std::string& name)
{
    if (name != "go-away")
        return;
    // Without this the front behaviour would go on being updated beside the new modifier.
    clearBehaviours();
    float* angle = new float(0.0f);
    Utils::setAngle(angle, 90.0f);
    addModifier(new FollowedByAngle(this, angle));
}

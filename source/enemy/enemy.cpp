/*
 * Gives a flying enemy its shared frame steps. The update moves it through modifiers and then its
 * front behaviour, the process step decides whether it is finished, and the render step draws the
 * sprite or, without one, the animation for its state. Whether mSprite is set decides which
 * picture is advanced, drawn and asked for its texture.
 */
#include "enemy/enemy.h"

#include "enemy/behaviour/behaviour.h"
#include "hge/hgeanim.h"
#include "hge/hgesprite.h"
#include "helper/utilsgeometry.h"
#include "resourcemanager.h"

#include <algorithm>

Enemy::Enemy()
{
    mKind = KindEnemy;
    mState = 0;
}

Enemy::~Enemy() = default;

void Enemy::setSprite(const std::string& name)
{
    mSprite = ResourceManager::instance()->getSprite(name);
    mHeight = static_cast<float>(mHge->Texture_GetHeight(mSprite->GetTexture(), true));
    mWidth = static_cast<float>(mHge->Texture_GetWidth(mSprite->GetTexture(), true));
    mSprite->SetHotSpot(mWidth / 2.0f, mHeight / 2.0f);
    mRadius = std::max(mWidth, mHeight) / 2.0f;
}

HTEXTURE Enemy::getTexture()
{
    if (mSprite) {
        return mSprite->GetTexture();
    }
    // State 0 stands in whatever the current state is, so the answer does not change with mState.
    const auto flying = mStateAnimations.find(0);
    if (flying != mStateAnimations.end()) {
        return flying->second->GetTexture();
    }
    return AbstractEnemy::getTexture();
}

void Enemy::updateCommon(float dt)
{
    updateModifiers(dt);
    if (Behaviour* front = frontBehaviour()) {
        front->update(dt);
    }
    if (!mSprite) {
        const auto flying = mStateAnimations.find(0);
        if (flying != mStateAnimations.end()) {
            flying->second->Update(dt);
        }
    }
    // Last, so that the effects see the position this frame's modifiers and behaviour have
    // produced.
    updateEffects(dt);
}

void Enemy::processCommon(float screenOffset)
{
    processModifiers();
    stepBehaviours();
    processEffects();
    if (Utils::hasLeftScreen(*this, screenOffset)) {
        mDead = true;
    }
    // Running out of health only drops the shell here; removal waits for mDestroyed, or for the
    // enemy to leave the screen.
    if (mHealth <= 0.0f) {
        mShell = false;
    }
    if (mDestroyed) {
        mDead = true;
    }
}

void Enemy::renderCommon()
{
    if (Behaviour* front = frontBehaviour()) {
        front->render();
    }
    const float rotation = Utils::toRadians(mAngle);
    if (mSprite) {
        mSprite->RenderEx(mX, mY, rotation, mScale, 0.0f);
    } else {
        // A state without an animation draws no body, while effects and modifiers are still
        // rendered.
        const auto current = mStateAnimations.find(mState);
        if (current != mStateAnimations.end()) {
            current->second->RenderEx(mX, mY, rotation, mScale, 0.0f);
        }
    }
    renderEffects();
    renderModifiers();
}

void Enemy::addMuzzleFlashes(const ShotRequest& request)
{
    // Drawn turned: the height runs along x.
    addMuzzleFlashesAt(request, -mHeight / 2.0f, -mWidth / 2.0f);
}

ShotRequest Enemy::newShotRequest() const
{
    ShotRequest request;
    request.mRotate = false;
    // Height is taken along x and width along y, matching the muzzle flashes. An enemy 40 wide and
    // 60 high at (500, 100) fires from (470, 80).
    request.mX = mX - mHeight / 2.0f;
    request.mY = mY - mWidth / 2.0f;
    return request;
}

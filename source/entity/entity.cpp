/*
 * Draws and advances a sprite, an animation and a particle system as one object, sharing one
 * position, rotation and scale. Modifiers run in two places: their timed part at the end of
 * update, after the animation and particles have advanced, and their logic part in process.
 */
#include "entity/entity.h"

#include "helper/utilsgeometry.h"
#include "hge/hgeanim.h"
#include "hge/hgeparticle.h"
#include "hge/hgesprite.h"
#include "log.h"

#include <hge.h>

Entity::Entity() = default;

Entity::Entity(float x, float y, hgeSprite* sprite)
    : mSprite(sprite)
{
    mX = x;
    mY = y;
}

Entity::~Entity()
{
    // Only the current three are deleted here; one that a setter replaced is no longer known to
    // the entity.
    delete mParticles;
    delete mAnimation;
    delete mSprite;
}

void Entity::setSprite(hgeSprite* sprite)
{
    mSprite = sprite;
    if (!sprite) {
        mWidth = 0.0f;
        mHeight = 0.0f;
        return;
    }
    // The image file's size, not the (possibly padded) texture surface's.
    mWidth = static_cast<float>(mHge->Texture_GetWidth(sprite->GetTexture(), true));
    mHeight = static_cast<float>(mHge->Texture_GetHeight(sprite->GetTexture(), true));
}

void Entity::centerHotSpot()
{
    // Relies on mWidth and mHeight, so setSprite has to come first: while the size is still 0 the
    // hot spot lands in the top left corner.
    if (mSprite) {
        mSprite->SetHotSpot(mWidth / 2.0f, mHeight / 2.0f);
    }
    if (mAnimation) {
        mAnimation->SetHotSpot(mWidth / 2.0f, mHeight / 2.0f);
    }
}

hgeSprite* Entity::getSpriteEx() const
{
    if (mSprite) {
        return mSprite;
    }
    if (mAnimation) {
        return mAnimation;
    }
    LOG_FATAL("getSpriteEx() return null");
}

void Entity::update(float dt)
{
    if (mAnimation) {
        mAnimation->Update(dt);
    }
    if (mParticles) {
        mParticles->Update(dt);
    }
    updateModifiers(dt);
}

void Entity::process()
{
    processModifiers();
}

void Entity::render()
{
    drawSprites();
}

float Entity::drawRotation() const
{
    return Utils::normalizeAngle(mAngle) * Utils::kPi / 180.0f;
}

void Entity::drawParticles(float x, float y)
{
    if (mParticles) {
        mParticles->MoveTo(x, y, mParticlesFollow);
        mParticles->Render();
    }
}

void Entity::drawSprites()
{
    drawSpritesScaled(mScale, 0.0f);
}

void Entity::drawSpritesScaled(float hScale, float vScale)
{
    // Hiding skips the particles too, though update keeps advancing them.
    if (!mVisible) {
        return;
    }
    const float x = drawX();
    const float y = drawY();
    const float rotation = drawRotation();
    if (mSprite) {
        mSprite->RenderEx(x, y, rotation, hScale, vScale);
    }
    if (mAnimation) {
        mAnimation->RenderEx(x, y, rotation, hScale, vScale);
    }
    drawParticles(x, y);
}

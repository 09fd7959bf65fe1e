#pragma once

#include "entity/abstractentity.h"
#include "modifier/modifiable.h"

class hgeAnimation;
class hgeParticleSystem;
class hgeSprite;

// A game object with an optional sprite, animation and particle system (all
// owned) that modifiers can move, turn, scale and fade.
class Entity : public AbstractEntity, public Modifiable
{
public:
    Entity();
    // Takes ownership of the sprite; the size stays 0 until setSprite.
    Entity(float x, float y, hgeSprite* sprite);
    ~Entity() override;

    void update(float dt) override;
    void render() override;
    void process() override;

    // Stores the sprite (an earlier one is not deleted: the caller owns what
    // it replaces) and takes the size of its whole texture image.
    void setSprite(hgeSprite* sprite);
    // Both are owned from now on; earlier ones are not deleted.
    void setAnimation(hgeAnimation* animation) { mAnimation = animation; }
    void setParticleSystem(hgeParticleSystem* particles) { mParticles = particles; }
    hgeSprite* getSprite() const { return mSprite; }
    hgeAnimation* getAnimation() const { return mAnimation; }
    hgeParticleSystem* getParticleSystem() const { return mParticles; }

    // Puts the hot spot of the sprite and the animation in the middle.
    void centerHotSpot();
    // The sprite, else the animation; having neither is fatal.
    hgeSprite* getSpriteEx() const;

    void drawSprites();

    // Passed to the particle system's move: live particles follow the emitter.
    bool mParticlesFollow = true;
    float mOffsetX = 0.0f;
    float mOffsetY = 0.0f;

protected:
    // The drawing position and rotation (radians) shared by the subclasses.
    float drawX() const { return mX + mOffsetX; }
    float drawY() const { return mY + mOffsetY; }
    float drawRotation() const;
    void drawParticles(float x, float y);
    // Sprite, animation and particles at the drawing position; a vertical
    // scale of 0 takes the horizontal one.
    void drawSpritesScaled(float hScale, float vScale);

    hgeSprite* mSprite = nullptr;
    hgeAnimation* mAnimation = nullptr;
    hgeParticleSystem* mParticles = nullptr;
};

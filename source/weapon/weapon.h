#pragma once

#include "weapon/abstractweapon.h"

#include <memory>

class hgeAnimation;
class hgeSprite;

// A generic enemy shot that its user assembles in code: a sprite, a second
// animated sprite with its own scale and a particle system (every user
// gives it one: the shot finishes through it). It moves only by the
// modifiers its user attaches; a hit or leaving the screen removes the
// sprites and lets the particles fade.
class Weapon : public AbstractWeapon
{
public:
    Weapon();
    ~Weapon() override;

    // Owns the sprite; the size becomes its image's.
    void setSprite(hgeSprite* sprite);
    // The sprite's hot spot to the middle of the size.
    void centerHotSpot();

    void update(float dt) override;
    void render() override;
    void process() override;
    void hit(AbstractEntity* target) override;
    std::string_view getClassName() const override { return "Weapon"; }

    std::unique_ptr<hgeParticleSystem> mParticles;
    std::unique_ptr<hgeSprite> mSprite;
    std::unique_ptr<hgeAnimation> mSecondSprite;
    float mSecondScale = 1.0f;

protected:
    // State 0 turns 1 off screen; state 1 stops the particles.
    void leaveStep();
};

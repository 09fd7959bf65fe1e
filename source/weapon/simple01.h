#pragma once

#include "weapon/abstractweapon.h"

#include <memory>
#include <string_view>

class hgeAnimation;

// The unguided player missile and the base of the missile family: an
// animation with a particle trail that explodes where it hits. Flying
// (animation present), impact (animation gone, trail stopped, explosion
// playing when the explode flag was set), finished once the particles are
// gone.
class Simple01 : public AbstractWeapon
{
public:
    Simple01(float x, float y, float angle);
    ~Simple01() override;

    void update(float dt) override;
    void render() override;
    void process() override;
    void hit(AbstractEntity* target) override;
    std::string_view getClassName() const override { return "Simple01"; }

    virtual bool isFinished();

    hgeAnimation* getAnimation() const { return mAnimation.get(); }
    hgeParticleSystem* getTrail() const { return mTrail.get(); }

protected:
    // For the subclasses that pick their own look.
    Simple01();
    // The common look: the animation with its hot spot, the trail (bounding
    // box tracked) fired trailY below the position.
    void setLook(std::string_view animation, float hotX, float hotYShift, std::string_view trail,
                 float trailY);
    void placeAt(float x, float y, float angle);
    // Advances the animation, trail and explosion.
    void advanceLook(float dt);
    void flightStep(float dt);
    // The impact: with the explode flag a new copy of the named explosion
    // fires at the position (a replaced one is freed); the missile stops,
    // its trail stops emitting and its animation goes. True when it made
    // the explosion.
    bool impact(std::string_view explosion);
    // True while an explosion exists and the trail still runs.
    bool isExploding() const;

    std::unique_ptr<hgeAnimation> mAnimation;
    std::unique_ptr<hgeParticleSystem> mTrail;
};

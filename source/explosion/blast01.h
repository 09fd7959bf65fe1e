#pragma once

#include "explosion/abstractdebris.h"
#include "hge/hgeparticle.h"

#include <memory>
#include <optional>
#include <string>

class hgeAnimation;

// The blast itself: an animation played once around the point (its size is
// a property under the animation's name), or a particle system of that name
// when there is no such animation.
class Blast01 : public AbstractDebris
{
public:
    Blast01(const std::string& name, float x, float y, float scale);
    Blast01(Blast01&&) noexcept;
    Blast01& operator=(Blast01&&) noexcept;
    ~Blast01();

    void update(float dt);
    void render();
    void process() {}
    bool isFinished() const;

    hgeAnimation* getAnimation() const { return mAnimation.get(); }
    const hgeParticleSystem* getParticles() const { return mParticles ? &*mParticles : nullptr; }

    float mRenderScale = 1.0f;

private:
    std::unique_ptr<hgeAnimation> mAnimation;
    // Its own copy, held by value: an explosion's pieces sit in one array.
    std::optional<hgeParticleSystem> mParticles;
    // A system that has not run yet has no particles either.
    bool mStarted = false;
};

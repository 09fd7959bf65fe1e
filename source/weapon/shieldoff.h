#pragma once

#include "weapon/shield.h"

#include <memory>

class hgeAnimation;

// The breaking of a protective shell: a ring animation that shrinks and
// fades, with its own sound. Its owner drops it once its alpha is 0.
class ShieldOff : public Shield
{
public:
    // size: the width in pixels it starts at (the animation is 128 wide).
    ShieldOff(float x, float y, float size);
    ~ShieldOff() override;

    void update(float dt) override;
    void render() override;
    void process() override;

    hgeAnimation* getAnimation() const { return mAnimation.get(); }

    // Scale units per second.
    float mShrinkRate = 0.6f;

private:
    std::unique_ptr<hgeAnimation> mAnimation;
};

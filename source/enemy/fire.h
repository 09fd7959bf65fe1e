#pragma once

#include "modifier/appearance.h"

#include <memory>
#include <vector>

class Modifier;
class hgeAnimation;
class hgeParticleSystem;

// A fireplace left burning on a wrecked installation: a flame that starts
// after a delay, burns for a while and dies out, and a column of smoke on its
// own delay and duration. The holder writes the fire's position before each
// update and deletes the fire once it has finished.
class Fire : public Appearance
{
public:
    enum State { Waiting = 0, Burning = 1, Dying = 2, Ended = 3 };

    // One phase: a particle system, or else an animation (hot spot 32, 48).
    struct Phase
    {
        std::unique_ptr<hgeParticleSystem> mParticles;
        std::unique_ptr<hgeAnimation> mAnimation;
        // Offset from the fire's position.
        float mX = 0.0f;
        float mY = 0.0f;
        float mDelay = 0.0f;
        float mDuration = 1.0f;
        float mTimer = 0.0f;
        int mState = Waiting;
    };

    Fire();
    ~Fire() override;

    void update(float dt) override;
    void render() override;
    void apply() override;
    // Both phases have ended.
    bool isFinished() override;
    void start() override {}
    std::string_view getName() const override { return "fire"; }

    // Filled by the loader. A smoke phase is only ever smoke particles: an
    // animation given to it is kept (and freed with the fire) but not shown.
    Phase mFlame;
    Phase mSmoke;
    float mX = 0.0f;
    float mY = 0.0f;

private:
    void stepParticles(Phase& phase, float dt);
    void stepAnimation(Phase& phase, float dt);

    // The fade-outs of the flame animation.
    std::vector<std::unique_ptr<Modifier>> mEffects;
};

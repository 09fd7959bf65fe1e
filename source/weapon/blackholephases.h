#pragma once

#include "modifier/appearance.h"

class BlackHole;

// The opening of the black hole's vortex: it grows by 11 scale units a
// second until it is larger than the target scale.
class Increase : public Appearance
{
public:
    Increase(BlackHole* owner, float targetScale);

    void update(float dt) override;
    void render() override {}
    void apply() override {}
    bool isFinished() override;
    void start() override {}

private:
    BlackHole* mOwner;
    float mTargetScale;
};

// The closing: the vortex fades at 170 alpha a second while it shrinks by
// one scale unit a second; finished once the alpha is below 1.
class Decrease : public Appearance
{
public:
    Decrease(BlackHole* owner, float alpha);

    void update(float dt) override;
    void render() override {}
    void apply() override {}
    bool isFinished() override { return mAlpha < 1.0f; }
    void start() override {}

private:
    BlackHole* mOwner;
    float mAlpha;
};

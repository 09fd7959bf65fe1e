#pragma once

#include "modifier/appearance.h"

class StarRandom;

// A random star fades in: its alpha rises by 100 per second up to 255.
class IncreaseStar : public Appearance
{
public:
    explicit IncreaseStar(StarRandom& target);

    void update(float dt) override;
    void render() override {}
    void apply() override {}
    bool isFinished() override;
    void start() override {}

    float getAlpha() const { return mAlpha; }

private:
    StarRandom& mTarget;
    float mAlpha = 0.0f;
};

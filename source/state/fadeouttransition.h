#pragma once

#include "state/transition.h"

class hgeSprite;

// A black cover that becomes opaque over its duration.
class FadeOutTransition : public Transition
{
public:
    explicit FadeOutTransition(float duration);

    void update(float dt) override;
    void render() override;
    bool isFinished() override;

    float getAlpha() const { return mAlpha; }
    float getDuration() const { return mDuration; }

private:
    hgeSprite* mSprite;
    float mAlpha;
    float mDuration;
};

#pragma once

#include "state/transition.h"

class hgeSprite;

// A black cover that, after an optional delay, clears over its duration.
class FadeInTransition : public Transition
{
public:
    FadeInTransition(float duration, float delay);

    void update(float dt) override;
    void render() override;
    bool isFinished() override;

    float getAlpha() const { return mAlpha; }
    float getDuration() const { return mDuration; }

private:
    hgeSprite* mSprite;
    float mAlpha;
    float mDuration;
    float mDelay;
};

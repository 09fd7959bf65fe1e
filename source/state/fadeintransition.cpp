#include "state/fadeintransition.h"

#include "hge/hgesprite.h"
#include "state/fadecover.h"

FadeInTransition::FadeInTransition(float duration, float delay)
    : mSprite(FadeCover::sprite())
    , mAlpha(255.0f)
    , mDuration(duration)
    , mDelay(delay)
{
    mSprite->SetColor(0xFFFFFFFFu);
}

void FadeInTransition::update(float dt)
{
    // The frame that uses up the delay does not start the fade: what is left
    // of the delay below 0 is not carried over.
    if (mDelay > 0.0f) {
        mDelay -= dt;
        return;
    }
    mAlpha -= dt * 255.0f / mDuration;
    if (mAlpha < 0.0f) {
        mAlpha = 0.0f;
    }
    mSprite->SetColor(FadeCover::colorWithAlpha(mAlpha));
}

void FadeInTransition::render()
{
    FadeCover::render(mSprite);
}

bool FadeInTransition::isFinished()
{
    return mAlpha <= 0.0f;
}

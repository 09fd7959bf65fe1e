/*
 * Raises an alpha from 0 to 255 in proportion to elapsed time: a 0.5 s fade stands at 127.5, drawn
 * as 127, after 0.25 s.
 */
#include "state/fadeouttransition.h"

#include "hge/hgesprite.h"
#include "state/fadecover.h"

FadeOutTransition::FadeOutTransition(float duration)
    : mSprite(FadeCover::sprite())
    , mAlpha(0.0f)
    , mDuration(duration)
{
    mSprite->SetColor(0x00FFFFFFu);
}

void FadeOutTransition::update(float dt)
{
    mAlpha += dt * 255.0f / mDuration;
    // Alpha 256 would overflow the colour's top byte to 0 and make the cover vanish.
    if (mAlpha > 255.0f) {
        mAlpha = 255.0f;
    }
    mSprite->SetColor(FadeCover::colorWithAlpha(mAlpha));
}

void FadeOutTransition::render()
{
    FadeCover::render(mSprite);
}

bool FadeOutTransition::isFinished()
{
    return mAlpha >= 255.0f;
}

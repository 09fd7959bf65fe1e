/*
 * Raises a sprite's alpha from 0 to 255, about 0.27 seconds at the default speed. Without a sprite
 * the alpha still runs, so the effect ends all the same.
 */
#include "appearance/fadeineffect.h"

#include "hge/hgesprite.h"

#include <algorithm>

FadeInEffect::FadeInEffect(hgeSprite* sprite) : Effect(sprite, nullptr, 0.0f)
{
    reset(sprite);
}

void FadeInEffect::reset(hgeSprite* sprite)
{
    mSprite = sprite;
    mAlpha = 0.0f;
    // Lets the next run reach its end afresh; the speed is kept.
    mReported = false;
    if (mSprite) {
        mSprite->SetColor(0x00FFFFFFu);
    }
}

void FadeInEffect::update(float dt)
{
    mAlpha = std::min(mAlpha + mSpeed * dt, 255.0f);
    colour();
    apply();
}

const std::string& FadeInEffect::endName() const
{
    static const std::string name = "fadeineffect";
    return name;
}

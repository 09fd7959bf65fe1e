/*
 * Lowers a sprite's alpha from 255 to 0; each update also recolours the sprite and checks for the
 * end, so the owner need not call apply itself.
 */
#include "appearance/fadeouteffect.h"

#include "hge/hgesprite.h"

#include <algorithm>

FadeOutEffect::FadeOutEffect(hgeSprite* sprite, Listener* listener) : Effect(sprite, listener, 255.0f)
{
    reset(sprite);
}

void FadeOutEffect::reset(hgeSprite* sprite)
{
    mSprite = sprite;
    mAlpha = 255.0f;
    // Without this a reused effect would never notify the listener again.
    mReported = false;
    if (mSprite) {
        mSprite->SetColor(0xFFFFFFFFu);
    }
}

void FadeOutEffect::update(float dt)
{
    mAlpha = std::max(mAlpha - mSpeed * dt, 0.0f);
    colour();
    apply();
}

const std::string& FadeOutEffect::endName() const
{
    static const std::string name = "fadeouteffect";
    return name;
}

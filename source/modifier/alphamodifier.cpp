/*
 * Moves an alpha between 0 and 255 in step, which a subclass can also call under its own
 * conditions. apply copies the alpha to the sprite as white, replacing any tint. isFinished sends
 * its report again on each call while the alpha stays at its end.
 */
#include "modifier/alphamodifier.h"

#include "hge/hgesprite.h"
#include "modifier/modifiernames.h"

#include <algorithm>

unsigned int AlphaModifier::whiteWithAlpha(float alpha)
{
    const int level = std::clamp(static_cast<int>(alpha), 0, 255);
    return (static_cast<unsigned int>(level) << 24) | 0xFFFFFFu;
}

AlphaModifier::AlphaModifier(hgeSprite* sprite, float speed, int direction,
                             bool fromCurrentAlpha)
    : mSprite(sprite)
    , mSpeed(speed)
    , mDirection(direction)
{
    if (fromCurrentAlpha && sprite) {
        // Only the number is taken over; the sprite keeps its colour until the first apply.
        mAlpha = static_cast<float>(GETA(sprite->GetColor(0)));
        return;
    }
    mAlpha = direction < 0 ? 255.0f : 0.0f;
    if (sprite) {
        sprite->SetColor(whiteWithAlpha(mAlpha));
    }
}

void AlphaModifier::step(float dt)
{
    mAlpha += mSpeed * dt * static_cast<float>(mDirection);
    if (mDirection > 0) {
        mAlpha = std::min(mAlpha, 255.0f);
    } else {
        mAlpha = std::max(mAlpha, 0.0f);
    }
}

void AlphaModifier::update(float dt)
{
    step(dt);
}

void AlphaModifier::apply()
{
    if (mSprite) {
        mSprite->SetColor(whiteWithAlpha(mAlpha));
    }
}

bool AlphaModifier::isFinished()
{
    const bool done = mDirection >= 0 ? mAlpha >= 255.0f : mAlpha <= 0.0f;
    if (!done) {
        return false;
    }
    reportFade(ModifierNames::alphaModifier());
    return true;
}

void AlphaModifier::restart()
{
    // Returns to the full range even if the fade began at the sprite's own alpha.
    mAlpha = mDirection < 0 ? 255.0f : 0.0f;
}

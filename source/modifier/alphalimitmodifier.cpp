/*
 * Keeps an alpha apart from the sprite: update moves it and apply writes it as a colour. The
 * constructor colours the sprite at once, while restart only resets the number, so the sprite
 * shows it after the next apply.
 */
#include "modifier/alphalimitmodifier.h"

#include "hge/hgesprite.h"
#include "modifier/modifiernames.h"

#include <algorithm>

namespace {

DWORD whiteWithAlpha(float alpha)
{
    // Truncated before it is clamped, so 127.9 gives 127 and the colour 0x7FFFFFFF.
    const int level = std::clamp(static_cast<int>(alpha), 0, 255);
    return (static_cast<DWORD>(level) << 24) | 0xFFFFFFu;
}

}  // namespace

AlphaLimitModifier::AlphaLimitModifier(int direction, hgeSprite* sprite, float speed,
                                       float minAlpha, float maxAlpha)
    : mSprite(sprite)
    , mAlpha(direction < 0 ? maxAlpha : minAlpha)
    , mSpeed(speed)
    , mMinAlpha(minAlpha)
    , mMaxAlpha(maxAlpha)
    , mDirection(direction)
{
    if (mSprite) {
        mSprite->SetColor(whiteWithAlpha(mAlpha));
    }
}

void AlphaLimitModifier::update(float dt)
{
    mAlpha += mSpeed * dt * static_cast<float>(mDirection);
    if (mDirection > 0) {
        // Held at the bound: from 190 with a step of 20 and a maximum of 200 the alpha becomes
        // 200, which ends the fade.
        mAlpha = std::min(mAlpha, mMaxAlpha);
    } else {
        mAlpha = std::max(mAlpha, mMinAlpha);
    }
}

void AlphaLimitModifier::apply()
{
    if (mSprite) {
        mSprite->SetColor(whiteWithAlpha(mAlpha));
    }
}

bool AlphaLimitModifier::isFinished()
{
    const bool done = mDirection >= 0 ? mAlpha >= mMaxAlpha : mAlpha <= mMinAlpha;
    if (!done) {
        return false;
    }
    reportFade(ModifierNames::alphaModifier());
    return true;
}

void AlphaLimitModifier::restart()
{
    mAlpha = mDirection < 0 ? mMaxAlpha : mMinAlpha;
}

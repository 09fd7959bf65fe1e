/*
 * Grows a borrowed sprite while its alpha runs down to 0; apply hands that alpha to the sprite
 * that render draws.
 */
#include "appearance/scaleinappearance.h"

#include "hge/hgesprite.h"

#include <algorithm>

ScaleInAppearance::ScaleInAppearance(hgeSprite* sprite, float x, float y, float scale, float alpha)
    : mSprite(sprite)
    , mX(x)
    , mY(y)
    , mScale(scale)
    , mAlpha(alpha)
{
}

void ScaleInAppearance::update(float dt)
{
    if (mAlpha > 0.0f) {
        mScale += 3.0f * dt;
        // From 255 the fade lasts 0.51 s, and the scale gains about 1.5.
        mAlpha = std::max(mAlpha - 500.0f * dt, 0.0f);
    }
}

void ScaleInAppearance::render()
{
    mSprite->RenderEx(mX, mY, 0.0f, mScale);
}

void ScaleInAppearance::apply()
{
    mSprite->SetColor((static_cast<DWORD>(static_cast<int>(mAlpha)) << 24) | 0xFFFFFFu);
}

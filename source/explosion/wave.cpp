/*
 * Fades and grows a ring about its centre; with the defaults it lasts 195 / 650 = 0.3 seconds and
 * reaches scale 0.2 + 6 * 0.3 = 2.
 */
#include "explosion/wave.h"

#include "explosion/alphacolour.h"

Wave::Wave(const std::string& spriteName, float x, float y)
    : AbstractDebris(x, y, 0.0f)
    , mSprite(Debris::sharedSprite(spriteName))
{
    mScale = 0.2f;
    const HTEXTURE texture = mSprite.GetTexture();
    const Debris::Engine hge;
    // Passing true asks for the image's original size, without the padding a texture may have.
    mSprite.SetHotSpot(static_cast<float>(hge->Texture_GetWidth(texture, true)) / 2.0f,
                       static_cast<float>(hge->Texture_GetHeight(texture, true)) / 2.0f);
}

void Wave::update(float dt)
{
    mElapsed += dt;
    mAlpha -= mFade * dt;
    if (mAlpha < 0.0f)
        mAlpha = 0.0f;
    mScale += mGrowth * dt;
}

void Wave::render()
{
    mSprite.RenderEx(mX, mY, 0.0f, mScale);
}

void Wave::process()
{
    mSprite.SetColor(Debris::whiteWithAlpha(mAlpha));
}

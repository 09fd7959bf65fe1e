#include "explosion/wave.h"

#include "explosion/alphacolour.h"
#include "hge/hgesprite.h"
#include "resourcemanager.h"

Wave::Wave(const std::string& spriteName, float x, float y) : AbstractDebris(x, y, 0.0f)
{
    mScale = 0.2f;
    mSprite.reset(ResourceManager::instance()->getSprite(spriteName, true));
    const HTEXTURE texture = mSprite->GetTexture();
    mSprite->SetHotSpot(static_cast<float>(mHge->Texture_GetWidth(texture, true)) / 2.0f,
                        static_cast<float>(mHge->Texture_GetHeight(texture, true)) / 2.0f);
}

Wave::~Wave() = default;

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
    mSprite->RenderEx(mX, mY, 0.0f, mScale);
}

void Wave::process()
{
    mSprite->SetColor(Debris::whiteWithAlpha(mAlpha));
}

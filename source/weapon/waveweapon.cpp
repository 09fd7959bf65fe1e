#include "weapon/waveweapon.h"

#include "hge/hgesprite.h"
#include "resourcemanager.h"

#include <algorithm>

namespace {

constexpr float kStartScale = 0.2f;
constexpr float kStartDamage = 500.0f;
// The ring drawn on a sprite reaches this far into its picture.
constexpr float kRadiusDivisor = 2.3f;

}  // namespace

WaveWeapon::WaveWeapon(std::string_view spriteName, float x, float y)
    : mSprite(ResourceManager::instance()->getSprite(spriteName, true, true))
{
    mX = x;
    mY = y;
    mScale = kStartScale;
    mDamage = kStartDamage;
    mPointTest = false;
    const HTEXTURE texture = mSprite->GetTexture();
    const float width = static_cast<float>(mHge->Texture_GetWidth(texture, true));
    const float height = static_cast<float>(mHge->Texture_GetHeight(texture, true));
    mSprite->SetHotSpot(width / 2.0f, height / 2.0f);
    mBaseRadius = std::max(width, height) / kRadiusDivisor;
}

WaveWeapon::~WaveWeapon() = default;

void WaveWeapon::grow(float dt)
{
    mAlpha -= mFade * dt;
    mScale += mGrowth * dt;
    if (mAlpha < 0.0f) {
        mAlpha = 0.0f;
        mDead = true;
    }
}

void WaveWeapon::update(float dt)
{
    grow(dt);
    updateModifiers(dt);
}

void WaveWeapon::tint()
{
    const unsigned int alpha = static_cast<unsigned int>(static_cast<int>(mAlpha) % 256);
    mSprite->SetColor((alpha << 24) | 0xFFFFFFu);
}

void WaveWeapon::process()
{
    processModifiers();
    tint();
}

void WaveWeapon::render()
{
    mSprite->RenderEx(mX, mY, 0.0f, mScale);
}

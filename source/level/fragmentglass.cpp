/*
 * Places one splinter at random over a crack's picture and gives it its own fall speed, spin and
 * fade. It owns its sprite, as the alpha modifier is given that sprite to work on; once the
 * modifier is gone, isFaded tells the owner to drop the splinter.
 */
#include "level/fragmentglass.h"

#include "hge/hgesprite.h"
#include "modifier/alphamodifier.h"
#include "resourcemanager.h"

#include <hge.h>

#include <cmath>

namespace {

constexpr float kDegreesToRadians = 3.14159265f / 180.0f;

}  // namespace

FragmentGlass::FragmentGlass(const std::string& sprite, float x, float y, float width, float height)
    : mSprite(ResourceManager::instance()->getSprite(sprite, true, true))
{
    const HTEXTURE texture = mSprite->GetTexture();
    mWidth = static_cast<float>(mHge->Texture_GetWidth(texture, true));
    mHeight = static_cast<float>(mHge->Texture_GetHeight(texture, true));
    mSprite->SetHotSpot(mWidth / 2.0f, mHeight / 2.0f);
    mX = mHge->Random_Float(x, x + width);
    mY = mHge->Random_Float(y, y + height);
    addModifier(new AlphaModifier(mSprite.get(), mHge->Random_Float(120.0f, 170.0f), -1, false));
    mRotationSpeed = mHge->Random_Float(150.0f, 300.0f);
    mSpeed = mHge->Random_Float(50.0f, 150.0f);
    mDirection = mHge->Random_Int(0, 1) == 1 ? 1.0f : -1.0f;
}

FragmentGlass::~FragmentGlass() = default;

void FragmentGlass::update(float dt)
{
    mAngle = std::fmod(mAngle + mRotationSpeed * dt * mDirection, 360.0f);
    // fmod keeps the sign, so a splinter spinning backwards can get below 0: -10 becomes 350.
    if (mAngle < 0.0f)
        mAngle += 360.0f;
    mY += mSpeed * dt;
    updateModifiers(dt);
}

void FragmentGlass::render()
{
    mSprite->RenderEx(mX, mY, mAngle * kDegreesToRadians, 1.0f);
}

void FragmentGlass::process()
{
    processModifiers();
}

/*
 * Draws a shield ring that fades out. update() lowers mAlpha, process() writes it into the
 * sprite's colour and render() draws with that colour. mSpeed is not a movement here but the alpha
 * lost per second.
 */
#include "weapon/shield.h"

#include "explosion/alphacolour.h"
#include "helper/utilsgeometry.h"
#include "hge/hgesprite.h"
#include "resourcemanager.h"

#include <hge.h>

namespace {

constexpr float kFadeRate = 700.0f;

}  // namespace

// Leaves mSprite empty, though render() and process() dereference it, so a sprite must be set
// before either runs.
Shield::Shield(float x, float y, float angle)
{
    mX = x;
    mY = y;
    mAngle = angle;
}

// A size of 50 on an image 200 wide gives a scale of 0.25.
Shield::Shield(float x, float y, float angle, int, float size) : Shield(x, y, angle)
{
    mSprite.reset(ResourceManager::instance()->getSprite("shield-weapon", true));
    const HTEXTURE texture = mSprite->GetTexture();
    mWidth = static_cast<float>(mHge->Texture_GetWidth(texture, true));
    mHeight = static_cast<float>(mHge->Texture_GetHeight(texture, true));
    mSprite->SetHotSpot(mWidth / 2.0f, mHeight / 2.0f);
    // size / width, as a percentage of the width the ring is drawn smaller;
    // an image of width 0 draws at 0.
    mScale = mWidth > 0.0f ? 1.0f - ((mWidth - size) * 100.0f / mWidth) / 100.0f : 0.0f;
    mSpeed = kFadeRate;
}

Shield::~Shield() = default;

void Shield::setAlpha(float alpha)
{
    if (alpha < 0.0f)
        alpha = 0.0f;
    // A lower alpha also slows the fade: 85 cuts a rate of 700 to 350, while 255 leaves it
    // unchanged. The cut applies to the current rate, so repeated calls add up.
    mSpeed -= mSpeed * (255.0f - alpha) / 340.0f;
    mAlpha = alpha;
}

void Shield::fade(float dt)
{
    if (mAlpha > 0.0f) {
        mAlpha -= mSpeed * dt;
        // Stops at 0, so the colour never receives a negative alpha from a long frame.
        if (mAlpha < 0.0f)
            mAlpha = 0.0f;
    }
}

void Shield::update(float dt)
{
    fade(dt);
}

void Shield::render()
{
    mSprite->RenderEx(mX, mY, Utils::toRadians(Utils::normalizeAngle(mAngle)), mScale);
}

void Shield::process()
{
    mSprite->SetColor(Debris::whiteWithAlpha(mAlpha));
}

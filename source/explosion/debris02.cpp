/*
 * Cuts a small rectangle from a texture and flies it outward, spinning, slowing and fading. Update
 * changes the floating-point alpha, process turns it into the byte that is shown, and quad builds
 * the four vertices from that byte, so a fade step becomes visible only after process. Strips
 * reuse all of this through the protected constructor, cut and quadTurnedBy.
 */
#include "explosion/debris02.h"

#include "explosion/alphacolour.h"
#include "helper/utilsgeometry.h"
#include "hge/hgecorners.h"

#include <cmath>

Debris02::Debris02(HTEXTURE texture, float x, float y, float distanceMin, float distanceMax, float speed)
    : DebrisFlight(x, y, speed)
{
    const Debris::Engine hge;
    setFlight(hge->Random_Float(0.0f, 360.0f), speed);
    mLimit = hge->Random_Float(distanceMin, distanceMax);
    // Read after setFlight, so it is positive even for a negative speed argument.
    mInitialSpeed = mSpeed;
    cut(texture, 0.0f, 0.0f, hge);
    mSpinSpeed = hge->Random_Float(300.0f, 400.0f);
}

// Leaves the limit, the spin speed and the cut to the subclass constructor.
Debris02::Debris02(float x, float y, float speed, float angle) : DebrisFlight(x, y, speed)
{
    setFlight(angle, speed);
    mInitialSpeed = mSpeed;
}

void Debris02::cut(HTEXTURE texture, float width, float height, const Debris::Engine& hge)
{
    const float textureWidth = static_cast<float>(hge->Texture_GetWidth(texture, true));
    const float textureHeight = static_cast<float>(hge->Texture_GetHeight(texture, true));
    // Only the width is tested; a height passed along with a width of 0 is overwritten.
    if (width <= 0.0f) {
        width = static_cast<float>(hge->Random_Int(1, 5));
        height = width;
    }
    const float ox = static_cast<float>(hge->Random_Int(0, 15));
    const float oy = static_cast<float>(hge->Random_Int(0, 15));
    // One sign serves both axes, so the cut moves up and left or down and right of the middle.
    // With a 64 pixel wide texture and ox 10, mCutX is 22 or 42.
    const float s = hge->Random_Int(0, 1) == 1 ? 1.0f : -1.0f;
    mTexture = texture;
    mCutX = textureWidth / 2.0f - s * ox;
    mCutY = textureHeight / 2.0f - s * oy;
    mWidth = static_cast<std::uint8_t>(width);
    mHeight = static_cast<std::uint8_t>(height);
}

Debris02::TextureSize Debris02::textureSize(HGE* hge, HTEXTURE texture)
{
    // A size of 1 x 1 keeps the division in quadTurnedBy valid without a texture.
    if (!texture)
        return {1.0f, 1.0f};
    return {static_cast<float>(hge->Texture_GetWidth(texture)), static_cast<float>(hge->Texture_GetHeight(texture))};
}

void Debris02::getTextureRect(float* x, float* y, float* w, float* h) const
{
    *x = mCutX;
    *y = mCutY;
    *w = static_cast<float>(mWidth);
    *h = static_cast<float>(mHeight);
}

void Debris02::update(float dt)
{
    mSpinAngle = Utils::normalizeAngle(mSpinAngle + mSpinSpeed * dt);
    // The rate is fixed once, on the first step past half way, while the speed loses its initial
    // value every second. With limit 200 and speed 50, about 100 pixels remain, so the rate is
    // near 127 and the fade takes about 2 seconds; the shard stops after about 1 second and fades
    // out standing still.
    if (mTravelled > mLimit * 0.5f) {
        if (mFadeRate < 0.0f) {
            // The alpha reaches 0 when the rest of the way is covered at the
            // current speed.
            mFadeRate = 255.0f / (std::fabs(mLimit - mTravelled) / mSpeed);
        }
        mAlpha -= mFadeRate * dt;
        mSpeed -= mInitialSpeed * dt;
        if (mAlpha < 0.0f)
            mAlpha = 0.0f;
        // A speed below 0 would fly the shard back and reduce mTravelled.
        if (mSpeed < 0.0f)
            mSpeed = 0.0f;
    }
    flightStep(mSpeed, dt);
}

void Debris02::process()
{
    // The fraction is cut off, so an alpha of 127.5 shows as 127.
    mShownAlpha = static_cast<std::uint8_t>(Debris::whiteWithAlpha(mAlpha) >> 24);
}

void Debris02::quadTurnedBy(hgeVertex* corners, float radians, TextureSize size) const
{
    // The hot spot is the middle of the rectangle.
    const float width = static_cast<float>(mWidth);
    const float height = static_cast<float>(mHeight);
    const float left = -width / 2.0f;
    const float top = -height / 2.0f;
    const float right = width / 2.0f;
    const float bottom = height / 2.0f;
    hgeTurnCorners(mX, mY, radians, left, top, right, bottom, [corners](int i, float px, float py) {
        corners[i].x = px;
        corners[i].y = py;
    });
    // Texture coordinates over the size the texture has in memory, as a
    // sprite of that rectangle has them.
    const float u1 = mCutX / size.width;
    const float v1 = mCutY / size.height;
    const float u2 = (mCutX + width) / size.width;
    const float v2 = (mCutY + height) / size.height;
    // Corner order is top left, top right, bottom right, bottom left; it must match the order in
    // which hgeTurnCorners reports the corners.
    const float u[4] = {u1, u2, u2, u1};
    const float v[4] = {v1, v1, v2, v2};
    // The alpha goes in the top byte over white: 128 gives 0x80FFFFFF, which leaves the texture's
    // own colours unchanged.
    const DWORD colour = (static_cast<DWORD>(mShownAlpha) << 24) | 0xFFFFFFu;
    for (int i = 0; i < 4; ++i) {
        corners[i].z = 0.5f;
        corners[i].col = colour;
        corners[i].tx = u[i];
        corners[i].ty = v[i];
    }
}

void Debris02::quad(hgeVertex* corners, TextureSize size) const
{
    quadTurnedBy(corners, Utils::toRadians(mSpinAngle), size);
}

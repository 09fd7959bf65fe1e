#include "explosion/debris02.h"

#include "explosion/alphacolour.h"
#include "helper/utilsgeometry.h"
#include "hge/hgecorners.h"

#include <cmath>

Debris02::Debris02(HTEXTURE texture, float x, float y, float distanceMin, float distanceMax, float speed)
    : AbstractDebris(x, y, speed)
{
    const Debris::Engine hge;
    setFlight(hge->Random_Float(0.0f, 360.0f), speed);
    mLimit = hge->Random_Float(distanceMin, distanceMax);
    mInitialSpeed = mSpeed;
    cut(texture, 0.0f, 0.0f, hge);
    mSpinSpeed = hge->Random_Float(300.0f, 400.0f);
}

Debris02::Debris02(float x, float y, float speed, float angle) : AbstractDebris(x, y, speed)
{
    setFlight(angle, speed);
    mInitialSpeed = mSpeed;
}

void Debris02::cut(HTEXTURE texture, float width, float height, const Debris::Engine& hge)
{
    const float textureWidth = static_cast<float>(hge->Texture_GetWidth(texture, true));
    const float textureHeight = static_cast<float>(hge->Texture_GetHeight(texture, true));
    if (width <= 0.0f) {
        width = static_cast<float>(hge->Random_Int(1, 5));
        height = width;
    }
    const float ox = static_cast<float>(hge->Random_Int(0, 15));
    const float oy = static_cast<float>(hge->Random_Int(0, 15));
    const float s = hge->Random_Int(0, 1) == 1 ? 1.0f : -1.0f;
    mTexture = texture;
    mCutX = textureWidth / 2.0f - s * ox;
    mCutY = textureHeight / 2.0f - s * oy;
    mWidth = width;
    mHeight = height;
    // Texture coordinates over the size the texture has in memory, as a
    // sprite of that rectangle has them.
    const float memoryWidth = texture ? static_cast<float>(hge->Texture_GetWidth(texture)) : 1.0f;
    const float memoryHeight = texture ? static_cast<float>(hge->Texture_GetHeight(texture)) : 1.0f;
    mU1 = mCutX / memoryWidth;
    mV1 = mCutY / memoryHeight;
    mU2 = (mCutX + width) / memoryWidth;
    mV2 = (mCutY + height) / memoryHeight;
}

void Debris02::getTextureRect(float* x, float* y, float* w, float* h) const
{
    *x = mCutX;
    *y = mCutY;
    *w = mWidth;
    *h = mHeight;
}

void Debris02::update(float dt)
{
    mSpinAngle = Utils::normalizeAngle(mSpinAngle + mSpinSpeed * dt);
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
        if (mSpeed < 0.0f)
            mSpeed = 0.0f;
    }
    flightStep(mSpeed, dt);
}

void Debris02::process()
{
    mColour = Debris::whiteWithAlpha(mAlpha);
}

void Debris02::quadTurnedBy(hgeVertex* corners, float radians) const
{
    // The hot spot is the middle of the rectangle.
    const float left = -mWidth / 2.0f;
    const float top = -mHeight / 2.0f;
    const float right = mWidth / 2.0f;
    const float bottom = mHeight / 2.0f;
    hgeTurnCorners(mX, mY, radians, left, top, right, bottom, [corners](int i, float px, float py) {
        corners[i].x = px;
        corners[i].y = py;
    });
    const float u[4] = {mU1, mU2, mU2, mU1};
    const float v[4] = {mV1, mV1, mV2, mV2};
    for (int i = 0; i < 4; ++i) {
        corners[i].z = 0.5f;
        corners[i].col = mColour;
        corners[i].tx = u[i];
        corners[i].ty = v[i];
    }
}

void Debris02::quad(hgeVertex* corners) const
{
    quadTurnedBy(corners, Utils::toRadians(mSpinAngle));
}

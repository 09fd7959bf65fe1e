#include "explosion/debris02.h"

#include "explosion/alphacolour.h"
#include "helper/utilsgeometry.h"
#include "hge/hgesprite.h"

#include <cmath>

Debris02::Debris02(HTEXTURE texture, float x, float y, float distanceMin, float distanceMax, float speed)
    : AbstractDebris(x, y, speed)
{
    setFlight(mHge->Random_Float(0.0f, 360.0f), speed);
    mLimit = randomLimit(distanceMin, distanceMax);
    mInitialSpeed = mSpeed;
    cut(texture, 0.0f, 0.0f);
    mSpinSpeed = mHge->Random_Float(300.0f, 400.0f);
}

Debris02::Debris02(float x, float y, float speed, float angle) : AbstractDebris(x, y, speed)
{
    setFlight(angle, speed);
    mInitialSpeed = mSpeed;
}

Debris02::~Debris02() = default;

float Debris02::randomLimit(float distanceMin, float distanceMax)
{
    return mHge->Random_Float(distanceMin, distanceMax);
}

void Debris02::cut(HTEXTURE texture, float width, float height)
{
    const float textureWidth = static_cast<float>(mHge->Texture_GetWidth(texture, true));
    const float textureHeight = static_cast<float>(mHge->Texture_GetHeight(texture, true));
    if (width <= 0.0f) {
        width = static_cast<float>(mHge->Random_Int(1, 5));
        height = width;
    }
    const float ox = static_cast<float>(mHge->Random_Int(0, 15));
    const float oy = static_cast<float>(mHge->Random_Int(0, 15));
    const float s = mHge->Random_Int(0, 1) == 1 ? 1.0f : -1.0f;
    mSprite = std::make_unique<hgeSprite>(texture, textureWidth / 2.0f - s * ox, textureHeight / 2.0f - s * oy,
                                          width, height);
    mSprite->SetHotSpot(width / 2.0f, height / 2.0f);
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

void Debris02::render()
{
    mSprite->RenderEx(mX, mY, Utils::toRadians(mSpinAngle), 1.0f);
}

void Debris02::process()
{
    mSprite->SetColor(Debris::whiteWithAlpha(mAlpha));
}

bool Debris02::isFinished()
{
    return mAlpha <= 0.0f || cannotMove(mInitialSpeed);
}

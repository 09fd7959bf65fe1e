#include "weapon/fulgurator01.h"

#include "cursor.h"
#include "hge/hgeanim.h"
#include "resourcemanager.h"

#include <hge.h>

Fulgurator01::Fulgurator01(float x, float y, float angle)
    : mBarrelX(x),
      mBarrelY(y),
      mAnimation(ResourceManager::instance()->getAnimation("weapon-fulgurator-01", true, true))
{
    mKind = kFulgurator;
    mCategory = kCategoryOther;
    mSpeed = 900.0f;
    setAngle(angle);
    // The frames lie one above the other.
    const HTEXTURE texture = mAnimation->GetTexture();
    const int frames = mAnimation->GetFrames() > 0 ? mAnimation->GetFrames() : 1;
    mWidth = static_cast<float>(mHge->Texture_GetWidth(texture, true));
    mHeight = static_cast<float>(mHge->Texture_GetHeight(texture, true)) / static_cast<float>(frames);
    // The bolt leaves the barrel from the middle of its frame's left edge,
    // and plays once whatever mode the resource gives it.
    mAnimation->SetHotSpot(0.0f, mAnimation->GetHeight() / 2.0f);
    mAnimation->SetMode(HGEANIM_FWD | HGEANIM_NOLOOP);
    mAnimation->SetFrame(0);
    mAnimation->Play();
    followShip();
}

Fulgurator01::~Fulgurator01() = default;

void Fulgurator01::followShip()
{
    // The mouse position of this frame, which the cursor copies from the
    // input every logic pass.
    const Cursor* cursor = Cursor::instance();
    mX = mBarrelX + cursor->mX;
    mY = mBarrelY + cursor->mY;
}

void Fulgurator01::setSpeed(float framesPerSecond)
{
    if (framesPerSecond > 0.0f)
        mAnimation->SetSpeed(framesPerSecond);
}

void Fulgurator01::process()
{
    followShip();
}

void Fulgurator01::update(float dt)
{
    mAnimation->Update(dt);
    if (!mAnimation->IsPlaying())
        mDead = true;
    followShip();
}

void Fulgurator01::render()
{
    followShip();
    mAnimation->RenderEx(mX, mY, mAngleRad, 1.0f);
}

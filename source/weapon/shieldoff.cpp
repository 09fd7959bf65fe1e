/*
 * Plays a 128-pixel ring animation that shrinks and fades at once: update lowers scale and alpha,
 * and process copies the alpha into the animation's colour, so render shows the alpha of the last
 * process pass.
 */
#include "weapon/shieldoff.h"

#include "explosion/alphacolour.h"
#include "helper/stream.h"
#include "helper/utilsgeometry.h"
#include "hge/hgeanim.h"
#include "resourcemanager.h"

ShieldOff::ShieldOff(float x, float y, float size) : Shield(x, y, 90.0f)
{
    mAnimation.reset(ResourceManager::instance()->getAnimation("shield-off", true));
    mAnimation->Play();
    mWidth = 128.0f;
    mHeight = 128.0f;
    Stream::instance()->playEffect("shield-off", false, false, false, true);
    mAnimation->SetHotSpot(64.0f, 64.0f);
    // Works out to size / 128: a size of 96 gives 1 - 25 / 100 = 0.75.
    mScale = 1.0f - ((128.0f - size) * 100.0f / 128.0f) / 100.0f;
    mAlpha = 255.0f;
    mSpeed = 200.0f;
}

ShieldOff::~ShieldOff() = default;

void ShieldOff::update(float dt)
{
    fade(dt);
    if (mScale > 0.0f)
        mScale -= mShrinkRate * dt;
    mAnimation->Update(dt);
}

void ShieldOff::render()
{
    mAnimation->RenderEx(mX, mY, Utils::toRadians(Utils::normalizeAngle(mAngle)), mScale);
}

void ShieldOff::process()
{
    mAnimation->SetColor(Debris::whiteWithAlpha(mAlpha));
}

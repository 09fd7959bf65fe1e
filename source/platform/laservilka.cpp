/*
 * Moves a pair of equal sprites as one beam and owns both, deleting them at the end. The second is
 * drawn one sprite width to the right of the first.
 */
#include "platform/laservilka.h"

#include "hge/hgesprite.h"
#include "modifier/alphamodifier.h"
#include "resourcemanager.h"

#include <cmath>

namespace {

constexpr float kLoop = 512.0f;
constexpr float kFadeSpeed = 150.0f;

}  // namespace

LaserVilka::LaserVilka(const char* spriteName, float x, float y)
    : mBeamX(x), mBeamY(y), mStartX(x), mStartY(y)
{
    ResourceManager* resources = ResourceManager::instance();
    mFirst = resources->getSprite(spriteName, true);
    mSecond = resources->getSprite(spriteName, true);
    mWidth = mFirst->GetWidth();
    mHeight = mFirst->GetHeight();
}

LaserVilka::~LaserVilka()
{
    delete mFirst;
    delete mSecond;
}

void LaserVilka::placeAt(float x, float y)
{
    setPosition(x, y);
    // Plain setPosition leaves the start alone, so a later jump would return to the old x.
    mStartX = x;
    mStartY = y;
}

void LaserVilka::update(float dt)
{
    Entity::update(dt);
    mBeamX -= mScroll * dt;
    mBeamY += mDrift * dt;
    // At 300 px per second the jump comes after about 1.7 seconds. Only x goes back; the drift in
    // y is kept.
    if (std::fabs(mStartX - mBeamX) >= kLoop)
        mBeamX = mStartX;
}

void LaserVilka::render()
{
    drawSprites();
    mFirst->Render(mBeamX, mBeamY);
    mSecond->Render(mBeamX + mWidth, mBeamY);
}

void LaserVilka::fadeOut()
{
    addModifier(new AlphaModifier(mFirst, kFadeSpeed, -1, false));
    addModifier(new AlphaModifier(mSecond, kFadeSpeed, -1, false));
}

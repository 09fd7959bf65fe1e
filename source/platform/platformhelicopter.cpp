/*
 * Draws a helicopter body with a rotor turning over it. setLooks loads the blade and cover
 * pictures and takes the size from the blade, update advances the blade angles, and render draws
 * one blade picture once per angle with the cover on top. The first blade's angle is the
 * installation's own mAngle and the others are in mBladeAngles, all in degrees until drawn.
 * HelicopterFlame reuses the pictures and turning with two blades, and adds an entity list.
 */
#include "platform/platformhelicopter.h"

#include "helper/utilsgeometry.h"
#include "hge/hgesprite.h"
#include "platform/platformsteps.h"
#include "resourcemanager.h"

namespace {

constexpr float kBladeSpeed = 50.0f;
constexpr float kFlameBladeSpeed = 150.0f;
// Where the rotor's hub sits on the helicopter's body.
constexpr float kHubX = 162.0f;
constexpr float kHubY = 154.0f;
constexpr float kScreenHeight = 768.0f;
// The rotor is gone once its top is this far below the screen.
constexpr float kGoneBelow = 100.0f;

// Asks for an own copy, because setLooks moves the hot spot and the unique_ptr deletes the sprite.
std::unique_ptr<hgeSprite> copyOf(const char* name)
{
    return std::unique_ptr<hgeSprite>(ResourceManager::instance()->getSprite(name, true, true));
}

}  // namespace

PlatformHelicopter::PlatformHelicopter()
{
    setLooks("airscrew-up-left", "helicopter-cover");
}

// Leaves both pictures null, so a derived constructor must call setLooks before anything is drawn.
PlatformHelicopter::PlatformHelicopter(NoLooks) {}

PlatformHelicopter::~PlatformHelicopter() = default;

void PlatformHelicopter::setLooks(const char* rotor, const char* cover)
{
    mRotor = copyOf(rotor);
    mCover = copyOf(cover);
    const HTEXTURE texture = mRotor->GetTexture();
    // The true asks for the image's original size, as the texture itself may be padded to a larger
    // one.
    mWidth = static_cast<float>(mHge->Texture_GetWidth(texture, true));
    mHeight = static_cast<float>(mHge->Texture_GetHeight(texture, true));
    // Sprites turn about their hot spot, so the middle keeps the blades on the hub.
    mRotor->SetHotSpot(mWidth / 2.0f, mHeight / 2.0f);
    const HTEXTURE coverTexture = mCover->GetTexture();
    mCover->SetHotSpot(mHge->Texture_GetWidth(coverTexture, true) / 2.0f,
                       mHge->Texture_GetHeight(coverTexture, true) / 2.0f);
    // The first blade's angle; the heading (radians) stays straight down.
    mAngle = 0.0f;
}

void PlatformHelicopter::turnBlades(float degrees, bool all)
{
    mAngle = Utils::normalizeAngle(mAngle + degrees);
    if (all) {
        for (float& angle : mBladeAngles)
            angle = Utils::normalizeAngle(angle + degrees);
    } else {
        // Only the blade that starts at 90 moves along with mAngle, so the pair stays at right
        // angles: after 30 degrees they stand at 30 and 120.
        mBladeAngles[1] = Utils::normalizeAngle(mBladeAngles[1] + degrees);
    }
}

void PlatformHelicopter::update(float dt)
{
    PlatformSteps::updateThenModifiers(*this, *this, dt);
    // 50 degrees a second: a frame of 0.02 s turns the blades by 1 degree.
    turnBlades(kBladeSpeed * dt, true);
}

void PlatformHelicopter::renderRotor(float x, float y, int blades)
{
    for (int blade = 0; blade < blades; ++blade)
        mRotor->RenderEx(x, y, Utils::toRadians(bladeAngle(blade)), 1.0f);
    mCover->Render(x, y);
}

void PlatformHelicopter::render()
{
    if (mY < -(mHeight + kFarAboveMargin))
        return;
    AbstractPlatform::render();
    renderModifiers();
    renderRotor(mX + kHubX, mY + kHubY, 4);
}

void PlatformHelicopter::process()
{
    PlatformSteps::processThenModifiers(*this, *this);
}

void PlatformHelicopter::updateScreenState()
{
    // mY counts as the middle here: with height 200 and mY 50 the top is -50 and the bottom 150,
    // which is Entering. With the top above 768 and up to 868 no branch matches, and the state
    // stays as it was.
    const float top = mY - mHeight / 2.0f;
    if (top + mHeight < 0.0f)
        mScreenState = Above;
    else if (top < 0.0f)
        mScreenState = Entering;
    else if (top <= kScreenHeight)
        mScreenState = OnScreen;
    else if (top > kScreenHeight + kGoneBelow)
        mScreenState = Gone;
}

bool PlatformHelicopter::isUserProtected()
{
    return PlatformSteps::isUserProtectedGodOnly();
}

void PlatformHelicopter::setSprite(hgeSprite* sprite)
{
    // Saved around the base call, so the size taken from the blade survives whatever the base
    // sets.
    const float width = mWidth;
    const float height = mHeight;
    AbstractPlatform::setSprite(sprite);
    mWidth = width;
    mHeight = height;
}

// Uses the constructor without looks, so the default pictures are not loaded only to be replaced.
HelicopterFlame::HelicopterFlame() : PlatformHelicopter(NoLooks{})
{
    setLooks("hf", "tile88");
}

HelicopterFlame::~HelicopterFlame() = default;

void HelicopterFlame::update(float dt)
{
    // Repeats the base's steps instead of calling its update, which would also turn all blades at
    // the slower speed.
    PlatformSteps::updateThenModifiers(*this, *this, dt);
    turnBlades(kFlameBladeSpeed * dt, false);
}

void HelicopterFlame::render()
{
    if (mY < -(mHeight + kFarAboveMargin))
        return;
    AbstractPlatform::render();
    renderModifiers();
    // Drawn before the rotor, so the blades and cover lie over the entities.
    renderEntities();
    mRotor->RenderEx(mX, mY, Utils::toRadians(mAngle), 1.0f);
    mRotor->RenderEx(mX, mY, Utils::toRadians(mBladeAngles[1]), 1.0f);
    mCover->Render(mX, mY);
}

void HelicopterFlame::process()
{
    PlatformSteps::processThenEntities(*this, *this);
}

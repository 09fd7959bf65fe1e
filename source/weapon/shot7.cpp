/*
 * Flies an enemy shot straight along its heading and lays a trail of fading shades behind it.
 * update moves the shot, lowers the alpha of the shades marked as fading and runs the shade clock.
 * process marks new shades, takes over the alpha to draw, drops the spent ones and lays the next
 * when the clock is due. init loads both pictures and lays the first shade, so it has to run
 * before the trail can start.
 */
#include "weapon/shot7.h"

#include "helper/utilsgeometry.h"
#include "hge/hgesprite.h"
#include "resourcemanager.h"
#include "weapon/shotrequest.h"
#include "weapondescription.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float kShadeInterval = 0.005f;
constexpr float kShadeAlpha = 100.0f;
constexpr float kShadeFade = 200.0f;
// Room for the shades of about half a second of flight.
constexpr std::size_t kShadeRoom = 128;

DWORD whiteWithAlpha(float alpha)
{
    // The level goes into the top byte: alpha 100 is 0x64 and gives 0x64FFFFFF.
    const int level = std::clamp(static_cast<int>(alpha), 0, 255);
    return (static_cast<DWORD>(level) << 24) | 0xFFFFFFu;
}

}  // namespace

Shot7::Shot7()
{
    mAngle = 90.0f;
}

Shot7::~Shot7() = default;

void Shot7::init(const ShotRequest* request)
{
    // Without a description nothing is loaded and mTrailStopped stays true, so no shade is laid
    // that would need the picture.
    if (!request || !request->mDescription)
        return;
    const std::string& name = request->mDescription->mSprite;
    ResourceManager* resources = ResourceManager::instance();
    mSprite.reset(resources->getSprite(name, true, true));
    mWidth = static_cast<float>(mHge->Texture_GetWidth(mSprite->GetTexture(), true));
    mHeight = static_cast<float>(mHge->Texture_GetHeight(mSprite->GetTexture(), true));
    // The hot spot is near the left edge, so the picture reaches forward from the shot's position
    // along its heading.
    mSprite->SetHotSpot(1.0f, mHeight / 2.0f);
    mShadeSprite.reset(resources->getSprite(name + "-shade", true, true));
    mShadeSprite->SetHotSpot(1.0f, mHeight / 2.0f);
    mShades.reserve(kShadeRoom);
    mTrailStopped = false;
    addShade();
}

void Shot7::update(float dt)
{
    for (Shade& shade : mShades) {
        // At 200 per second a shade goes from 100 to 0 in 0.5 s. With at least 0.005 s between
        // shades, about 100 live together, which fits the reserved 128.
        if (shade.fading)
            shade.alpha = std::max(shade.alpha - kShadeFade * dt, 0.0f);
    }
    // The clock stops once it has reached the interval, so a long frame brings one shade and not
    // several to catch up.
    if (!mShadeClockWaits && mShadeClock < kShadeInterval)
        mShadeClock += dt;
    updateModifiers(dt);
    flyStraight(Utils::toRadians(mAngle), dt);
    if (Utils::hasLeftScreen(*this, 0.0f))
        mDead = true;
}

void Shot7::render()
{
    for (const Shade& shade : mShades) {
        // The sprite is shared, so its colour has to be set again before each shade is drawn.
        mShadeSprite->SetColor(whiteWithAlpha(shade.shown));
        mShadeSprite->RenderEx(shade.x, shade.y, Utils::normalizeAngle(shade.angle) * Utils::kPi / 180.0f, 1.0f,
                               0.0f);
    }
    if (mSprite)
        mSprite->RenderEx(mX, mY, Utils::toRadians(mAngle), 1.0f);
}

void Shot7::process()
{
    for (Shade& shade : mShades) {
        shade.fading = true;
        shade.shown = shade.alpha;
    }
    // A shade whose fade has ended shows nothing any more.
    std::erase_if(mShades, [](const Shade& shade) { return shade.alpha <= 0.0f; });
    if (!mTrailStopped) {
        if (mShadeClockWaits)
            mShadeClockWaits = false;
        else if (mShadeClock >= kShadeInterval)
            addShade();
    }
    processModifiers();
}

void Shot7::hit(AbstractEntity*)
{
    if (!mActive)
        return;
    mActive = false;
    mSprite.reset();
}

void Shot7::addShade()
{
    mShades.push_back(Shade{mX, mY, mAngle, kShadeAlpha, kShadeAlpha, false});
    mShadeClock = 0.0f;
    mShadeClockWaits = true;
}

void Shot7::suckIntoBlackHole(float x, float y)
{
    AbstractWeapon::suckIntoBlackHole(x, y);
    // Shades already laid go on fading; only new ones are held back.
    mTrailStopped = true;
}

void Shot7::onPullArrived()
{
    AbstractWeapon::onPullArrived();
    // The pull took the modifiers that would end it: it stays in the hole.
    mDead = true;
}

#include "weapon/shot7.h"

#include "entity/entity.h"
#include "helper/utilsgeometry.h"
#include "hge/hgesprite.h"
#include "modifier/alphalimitmodifier.h"
#include "modifier/timermodifier.h"
#include "resourcemanager.h"
#include "weapon/shotrequest.h"
#include "weapondescription.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr const char* kStartTrail = "start-trail";
constexpr const char* kPullArrived = "invisible-weapon-black-hole";
constexpr float kShadeInterval = 0.005f;

}  // namespace

Shot7::Shot7()
{
    mAngle = 90.0f;
}

Shot7::~Shot7() = default;

void Shot7::init(const ShotRequest* request)
{
    if (!request || !request->mDescription)
        return;
    mSpriteName = request->mDescription->mSprite;
    mSprite.reset(ResourceManager::instance()->getSprite(mSpriteName, true, true));
    mWidth = static_cast<float>(mHge->Texture_GetWidth(mSprite->GetTexture(), true));
    mHeight = static_cast<float>(mHge->Texture_GetHeight(mSprite->GetTexture(), true));
    mSprite->SetHotSpot(1.0f, mHeight / 2.0f);
    onAction(kStartTrail);
}

void Shot7::update(float dt)
{
    for (auto& shade : mTrail)
        shade->update(dt);
    updateModifiers(dt);
    const float heading = Utils::toRadians(mAngle);
    mX += std::cos(heading) * mSpeed * dt;
    mY += std::sin(heading) * mSpeed * dt;
    if (Utils::hasLeftScreen(*this, 0.0f))
        mDead = true;
}

void Shot7::render()
{
    for (auto& shade : mTrail)
        shade->render();
    if (mSprite)
        mSprite->RenderEx(mX, mY, Utils::toRadians(mAngle), 1.0f);
}

void Shot7::process()
{
    for (auto& shade : mTrail)
        shade->process();
    // A shade whose fade has ended shows nothing any more.
    std::erase_if(mTrail, [](const std::unique_ptr<Entity>& shade) { return !shade->hasModifiers(); });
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
    auto shade = std::make_unique<Entity>();
    shade->setSprite(ResourceManager::instance()->getSprite(mSpriteName + "-shade", true, true));
    shade->addModifier(new AlphaLimitModifier(-1, shade->getSprite(), 200.0f, 0.0f, 100.0f));
    shade->mX = mX;
    shade->mY = mY;
    shade->mAngle = mAngle;
    shade->mAngleRad = mAngleRad;
    shade->getSprite()->SetHotSpot(1.0f, mHeight / 2.0f);
    mTrail.push_back(std::move(shade));
}

void Shot7::onAction(const std::string& id)
{
    if (id == kPullArrived) {
        mExplode = false;
        hit(nullptr);
        // The pull took the modifiers that would end it: it stays in the hole.
        mDead = true;
    } else if (id == kStartTrail) {
        addShade();
        addModifier(new TimerModifier(kStartTrail, this, kShadeInterval));
    }
}

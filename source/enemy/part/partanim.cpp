/*
 * Shows a part as a running animation: update() advances the frames and lets the hit flash
 * recover, and process() writes the resulting tint into the animation's colour.
 */
#include "enemy/part/partanim.h"

#include "animationresource.h"
#include "hge/hgeanim.h"
#include "resourcemanager.h"

PartAnim::PartAnim(const std::string& animationName)
{
    ResourceManager* resources = ResourceManager::instance();
    mImage.reset(resources->getAnimation(animationName, true));
    // The size comes from the resource, not from the copy; the name must be known, as the result
    // is used unchecked.
    const AnimationResource* resource = resources->getAnimationResource(animationName);
    mWidth = resource->mWidth;
    mHeight = resource->mHeight;
    mImage->Play();
}

PartAnim::~PartAnim() = default;

void PartAnim::update(float dt)
{
    updateCommon(dt);
    mImage->Update(dt);
    recoverTint(dt);
}

void PartAnim::render()
{
    drawImage(mImage.get(), mScale);
    renderViews();
}

void PartAnim::process()
{
    processCommon();
    // The current alpha is read back, so the flash does not undo a fade.
    mImage->SetColor(tintColor(GETA(mImage->GetColor())));
}

void PartAnim::setHotSpot(float x, float y)
{
    mImage->SetHotSpot(x, y);
    mHotSpotX = x;
    mHotSpotY = y;
}

HTEXTURE PartAnim::getTexture()
{
    return mImage->GetTexture();
}

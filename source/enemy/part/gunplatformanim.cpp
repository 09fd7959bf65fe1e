/*
 * Gives the turning gun an animated picture: configure fetches and starts it, image hands it to
 * the inherited drawing and tinting, and update advances it after the turn.
 */
#include "enemy/part/gunplatformanim.h"

#include "animationresource.h"
#include "hge/hgeanim.h"
#include "resourcemanager.h"
#include "weapondescription.h"

GunPlatformAnim::GunPlatformAnim()
{
    mShielded = false;
}

// Defined here because the unique_ptr needs the full hgeAnimation type, which the header only
// forward-declares.
GunPlatformAnim::~GunPlatformAnim() = default;

hgeSprite* GunPlatformAnim::image() const
{
    // Null until configure has run; GunPlatform::process checks for that.
    return mAnimation.get();
}

void GunPlatformAnim::configure(const WeaponDescription& description)
{
    ResourceManager* resources = ResourceManager::instance();
    mAnimation.reset(resources->getAnimation(description.mAnimation, true));
    const AnimationResource* resource = resources->getAnimationResource(description.mAnimation);
    mWidth = resource->mWidth;
    mHeight = resource->mHeight;
    mAnimation->Play();
}

void GunPlatformAnim::update(float dt)
{
    GunPlatform::update(dt);
    if (mAnimation) {
        mAnimation->Update(dt);
    }
}

/*
 * Builds a ready flame entity and passes its ownership to the caller. The entity owns the
 * animation, and the fade modifier works on that same animation, so the two have to stay together.
 */
#include "entity/muzzleflame.h"

#include "entity/entityscalable.h"
#include "helper/utilsgeometry.h"
#include "hge/hgeanim.h"
#include "modifier/alphamodifier.h"
#include "resourcemanager.h"

namespace {

// The root of the flame in its frame.
constexpr float kHotSpotX = 12.0f;
constexpr float kHotSpotY = 33.0f;

}  // namespace

std::unique_ptr<EntityScalable> makeMuzzleFlame(float x, float y, float angle, float fadeSpeed, float scaleH,
                                                float scaleV)
{
    auto flame = std::make_unique<EntityScalable>();
    flame->mName = "tank-flame-small";
    hgeAnimation* animation = ResourceManager::instance()->getAnimation("tank-flame-small", true, true);
    // The hot spot is the pivot for turning and stretching, so the flame's root stays at (x, y)
    // whatever the angle and scales.
    animation->SetHotSpot(kHotSpotX, kHotSpotY);
    animation->Play();
    flame->setAnimation(animation);
    flame->mScaleH = scaleH;
    flame->mScaleV = scaleV;
    flame->setPosition(x, y);
    flame->mAngle = Utils::normalizeAngle(angle);
    // Taken from the normalized angle, so both fields describe the same heading.
    flame->mAngleRad = Utils::toRadians(flame->mAngle);
    flame->addModifier(new AlphaModifier(animation, fadeSpeed, -1, false));
    return flame;
}

/*
 * Plays a platform animation in step with the gun's shots. "init" stops the animation, makes it a
 * single forward run and hands the gun a pointer to this platform; each "fire" then plays it once.
 * When the gun is blown up, afterPartDestroyed stops the animation.
 */
#include "platform/turret4.h"

#include "enemy/part/abstractpart.h"
#include "entity/entity.h"
#include "hge/hgeanim.h"
#include "enemy/part/gunturret4.h"

namespace {

constexpr const char* kPlatformAnimation = "turret4-platform";

const PlatformProcessRule kProcess = [] {
    PlatformProcessRule rule;
    rule.processDecorations = false;
    rule.processAnimations = false;
    rule.shipFrom = PlatformProcessRule::ShipFrom::Cursor;
    rule.wreck = PlatformProcessRule::Wreck::SpriteAsItIs;
    rule.arming = PlatformProcessRule::Arming::RaiseAtOnce;
    return rule;
}();

// The gun over everything; drawn whatever the visible flag says.
const PlatformRenderRule kRender = [] {
    using Layer = PlatformRenderRule::Layer;
    PlatformRenderRule rule;
    rule.testVisible = false;
    // Five layers are in use and the spare slots are filled with End.
    rule.order = {Layer::Sprite, Layer::Animations, Layer::Effects, Layer::Decorations, Layer::Parts, Layer::End,
                  Layer::End};
    return rule;
}();

// Null when the platform has no such animation, so callers test the result before using it.
hgeAnimation* platformAnimation(const AbstractPlatform& platform)
{
    const PlatformAnimation* animation = platform.findAnimation(kPlatformAnimation);
    return animation ? animation->mEntity->getAnimation() : nullptr;
}

}  // namespace

Turret4::Turret4()
{
    setRules(nullptr, &kProcess, &kRender);
}

void Turret4::onAction(const std::string& name)
{
    if (name == "init") {
        if (hgeAnimation* animation = platformAnimation(*this)) {
            animation->Stop();
            animation->SetMode(HGEANIM_FWD | HGEANIM_NOLOOP);
        }
        // The gun keeps working with this platform after "init", so both the part and its type are
        // checked first.
        if (auto* gun = dynamic_cast<GunTurret4*>(findPart("gun")))
            gun->setOwner(this);
        mWidth = 202.0f;
        mHeight = 170.0f;
    } else if (name == "fire") {
        if (hgeAnimation* animation = platformAnimation(*this))
            animation->Play();
    }
}

void Turret4::stopPlatformAnimation()
{
    if (hgeAnimation* animation = platformAnimation(*this))
        animation->Stop();
}

void Turret4::afterPartDestroyed(PlatformPartRecord& record, bool exploded)
{
    // A gun that goes without exploding leaves the animation as it is.
    if (exploded && record.mPart->mName == "gun")
        stopPlatformAnimation();
}

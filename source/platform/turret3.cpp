/*
 * Runs a platform with two laser emitters at fixed offsets from its corner and a beam between them
 * that events can shut. Update and render both stop working while the platform is far above the
 * screen, but process goes on there. Events arrive in onAction: "init" bares the guns, the two
 * fire events are dropped, and whatever else stops the emitters and shuts the beam before the side
 * table is searched for a gun to bring out.
 */
#include "platform/turret3.h"

#include "enemy/part/abstractpart.h"
#include "enemy/part/gunplatform.h"
#include "entity/entity.h"
#include "helper/utilsgeometry.h"
#include "platform/hazardsteps.h"
#include "platform/platformsteps.h"

#include <numbers>

namespace {

constexpr PathPoint kLeftEmitter{75.0f, 33.0f};
constexpr PathPoint kRightEmitter{380.0f, 33.0f};
constexpr float kBorderFade = 200.0f;
constexpr float kGunTurnSpeed = 29.0f;

}  // namespace

const Turret3::Side Turret3::kSides[2] = {
    {"turn-off-left", "right-side", "gun-right", 180.0f},
    {"turn-off-right", "left-side", "gun-left", 0.0f},
};

Turret3::Turret3()
{
    mWidth = 456.0f;
    mHeight = 66.0f;
    mLeftEmitter = HazardSteps::makeLaserEmitter();
    mRightEmitter = HazardSteps::makeLaserEmitter();
}

Turret3::~Turret3() = default;

void Turret3::update(float dt)
{
    AbstractPlatform::update(dt);
    if (mY < -(mHeight + kFarAboveMargin))
        return;
    mLeftEmitter->update(dt);
    mRightEmitter->update(dt);
    updateModifiers(dt);
}

void Turret3::render()
{
    if (mY < -(mHeight + kFarAboveMargin))
        return;
    AbstractPlatform::render();
    mLeftEmitter->setPosition(mX + kLeftEmitter.x, mY + kLeftEmitter.y);
    mLeftEmitter->render();
    mRightEmitter->setPosition(mX + kRightEmitter.x, mY + kRightEmitter.y);
    mRightEmitter->render();
    renderModifiers();
}

void Turret3::process()
{
    PlatformSteps::processThenModifiers(*this, *this);
    mLeftEmitter->process();
    mRightEmitter->process();
}

void Turret3::onAction(const std::string& name)
{
    if (name == "init") {
        for (const char* gun : {"gun-right", "gun-left"}) {
            if (AbstractPart* part = findPart(gun))
                part->mShielded = false;
        }
        return;
    }
    if (name == "fire-right" || name == "fire-left")
        return;
    // An event that matches no side still gets this far, so a new event name must be filtered out
    // above if the beam is to survive it.
    HazardSteps::stopEmitters({mLeftEmitter.get(), mRightEmitter.get()});
    PlatformAnimation* laser = findAnimation("laser");
    HazardSteps::shutBeam(*this, laser ? laser->mEntity.get() : nullptr, kBorderFade, {"laser-border"}, this);
    for (const Side& side : kSides) {
        if (name == side.event)
            swapGun(side);
    }
}

void Turret3::swapGun(const Side& side)
{
    if (AbstractPart* cover = findPart(side.hide))
        cover->mVisible = false;
    AbstractPart* gun = findPart(side.show);
    if (!gun)
        return;
    // A part of another kind has no turn speed to set, but is still shown and turned below.
    if (auto* aiming = dynamic_cast<GunPlatform*>(gun))
        aiming->mTurnSpeed = kGunTurnSpeed;
    gun->mVisible = true;
    gun->mAngle = Utils::normalizeAngle(side.angle);
    // Taken from the folded degrees, so that both angle fields describe the same direction.
    gun->mAngleRad = gun->mAngle * std::numbers::pi_v<float> / 180.0f;
}

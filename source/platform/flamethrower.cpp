#include "platform/flamethrower.h"

#include "enemy/part/abstractpart.h"
#include "entity/entity.h"
#include "hge/hgeanim.h"
#include "helper/utilsgeometry.h"
#include "modifier/rotationlimitmodifier.h"
#include "platform/hazardsteps.h"
#include "resourcemanager.h"

#include <cstdlib>

namespace {

const char* const kNozzle = "flame-thrower";
const char* const kSwingId = "nozzle-swing";
// The muzzle in the installation's frame at nozzle angle 0.
constexpr PathPoint kMuzzle{120.0f, 47.0f};
// Beyond these margins above the screen the flame stands still, and the
// installation is not drawn.
constexpr float kBurnMargin = 400.0f;
constexpr float kDrawMargin = 200.0f;
constexpr float kSwingSpeed = 5.0f;
constexpr float kSwing = 20.0f;
// The flame's burn band and the hit it deals at the easiest difficulty.
constexpr float kBandLength = 512.0f;
constexpr float kBandWidth = 25.0f;
constexpr float kBurnDamage = 6.0f;

// The burner's look is drawn by this class after the parts.
const PlatformRenderRule kFlameThrowerRender = [] {
    PlatformRenderRule rule;
    rule.testVisible = false;
    return rule;
}();

}  // namespace

FlameThrower::FlameThrower()
{
    setRules(nullptr, nullptr, &kFlameThrowerRender);
}

FlameThrower::~FlameThrower() = default;

PathPoint FlameThrower::muzzle(const AbstractPart& nozzle) const
{
    return Utils::rotatePoint(kMuzzle, PathPoint{nozzle.mX, nozzle.mY}, nozzle.mAngle);
}

AbstractPart* FlameThrower::nozzle()
{
    if (mNozzleFoundAt != getPartRemovals()) {
        mNozzleFoundAt = getPartRemovals();
        mNozzle = findPart(kNozzle);
    }
    return mNozzle;
}

void FlameThrower::update(float dt)
{
    AbstractPlatform::update(dt);
    if (mY < -(mHeight + kBurnMargin))
        return;
    if (mFlame) {
        mFlame->update(dt);
        burnShip();
    }
    updateModifiers(dt);
}

void FlameThrower::process()
{
    if (mY < -(mHeight + kBurnMargin))
        return;
    AbstractPlatform::process();
    const AbstractPart* nozzle = this->nozzle();
    // The swing holds the nozzle: once the nozzle is shot away, whatever its
    // file raises for it, the swing must go before it turns a deleted part.
    if (!nozzle && mSwinging) {
        removeModifierById(kSwingId);
        mSwinging = false;
    }
    processModifiers();
    if (!mFlame)
        return;
    mFlame->mOffsetX = mX;
    mFlame->mOffsetY = mY;
    if (nozzle) {
        const PathPoint point = muzzle(*nozzle);
        mFlame->setPosition(point.x, point.y);
        mFlame->mAngle = Utils::normalizeAngle(nozzle->mAngle);
    }
}

void FlameThrower::render()
{
    if (mY < -(mHeight + kDrawMargin))
        return;
    // The base walk has its own, nearer, margin: the body shows from there.
    AbstractPlatform::render();
    if (mFlame)
        mFlame->render();
    renderModifiers();
}

void FlameThrower::burnShip()
{
    const AbstractPart* nozzle = this->nozzle();
    if (!mFlame || !nozzle)
        return;
    mBand.set(mFlame->mOffsetX + mFlame->mX, mFlame->mOffsetY + mFlame->mY, nozzle->mAngle, kBandLength, kBandWidth);
    ShipBurn::burn(mBand, kBurnDamage, mCarrier, *this, this, mUser);
}

void FlameThrower::onAction(const std::string& name)
{
    if (name == "init") {
        AbstractPart* nozzle = this->nozzle();
        if (!nozzle)
            return;
        const float angle = numberProperty("angle-part");
        nozzle->mAngle = Utils::normalizeAngle(angle);
        mFlame = std::make_unique<Entity>();
        hgeAnimation* flame = ResourceManager::instance()->getAnimation("tank-flame-long", true);
        flame->SetHotSpot(10.0f, 32.0f);
        flame->Play();
        mFlame->setAnimation(flame);
        mFlame->mAngle = nozzle->mAngle;
        const PathPoint point = muzzle(*nozzle);
        mFlame->setPosition(point.x, point.y);
        mFlame->mOffsetX = mX;
        mFlame->mOffsetY = mY;
        auto* swing = new RotationLimitModifier(nozzle, kSwingSpeed, kSwing);
        swing->setSwingCount(-1);
        swing->setId(kSwingId);
        addModifier(swing);
        mSwinging = true;
    } else if (name == "explode") {
        if (mFlame) {
            mFlame->removeAllModifiers();
            mFlame.reset();
        }
    }
}

#include "platform/turretlaserradar.h"

#include "entity/entity.h"
#include "platform/hazardsteps.h"
#include "platform/platformsteps.h"
#include "weapon/abstractweapon.h"

namespace {

constexpr float kWidth = 456.0f;
constexpr float kHeight = 66.0f;

// Once the shield is down: a shielded gun only flashes and lets the shot
// fly on, a gun counts from its top edge, and a body sounds when it lives
// through the hit.
const PlatformHitRule kHit = [] {
    PlatformHitRule rule;
    rule.shieldPassesShot = true;
    rule.gunLine = PlatformHitRule::GunLine::TopSpentShot;
    rule.polygonSound = PlatformHitRule::Sound::WhenSurvivesAnyShot;
    return rule;
}();

}  // namespace

TurretLaserRadar::TurretLaserRadar()
{
    mWidth = kWidth;
    mHeight = kHeight;
    setRules(&kHit, nullptr, nullptr);
}

void TurretLaserRadar::update(float dt)
{
    AbstractPlatform::update(dt);
    if (mY < -(mHeight + kFarAboveMargin))
        return;
    updateModifiers(dt);
    PlatformSteps::followAnchors(*this, {}, mX, mY, {}, dt);
}

void TurretLaserRadar::render()
{
    if (mY < -(mHeight + kFarAboveMargin))
        return;
    AbstractPlatform::render();
    renderModifiers();
    renderEntities();
}

void TurretLaserRadar::process()
{
    PlatformSteps::processModifiersThenEntities(*this, *this, *this);
}

void TurretLaserRadar::hitBy(AbstractWeapon* shot)
{
    if (passesBy(*shot, true))
        return;
    if (mShielded) {
        HazardSteps::flashShieldCircle(*this, *this, *shot);
        return;
    }
    AbstractPlatform::hitBy(shot);
}

bool TurretLaserRadar::hitReach(float& left, float& top, float& right, float& bottom) const
{
    if (!mShielded)
        return false;
    HazardSteps::shieldCircleReach(*this, left, top, right, bottom);
    return true;
}

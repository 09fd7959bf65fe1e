#include "platform/cupola.h"

#include "enemy/linearenemy.h"
#include "enemy/part/abstractpart.h"
#include "log.h"
#include "platform/platformsteps.h"

namespace {

const PlaneLaunchRecord kPlanes{"airplane-", 3, 360.0f, "kamikaze"};

// Spent or not, a shot on a dome part counts: guns take damage while the
// cupola is on the screen, the dome and the planes once the cupola's top is
// below -300; no damage explosion, and its zones never stop a shot. Hidden
// parts are passed over: a launched plane's part must not stop shots.
const PlatformHitRule kHit = [] {
    PlatformHitRule rule;
    rule.testActive = false;
    rule.gunLine = PlatformHitRule::GunLine::OnScreenSound;
    rule.polygonSound = PlatformHitRule::Sound::WhenSurvives;
    rule.damageNeedsSpentShot = false;
    rule.damageExplosion = false;
    rule.wreckLine = -300.0f;
    rule.lineByInstallation = true;
    rule.zonesStopShots = false;
    return rule;
}();

}  // namespace

Cupola::Cupola() : mLauncher(kPlanes)
{
    setRules(&kHit, nullptr, nullptr);
}

std::unique_ptr<LinearEnemy> Cupola::createPlane(float x, float y, float angle)
{
    return PlaneLauncher::makePlane(kPlanes.sprite, x, y, angle);
}

void Cupola::update(float dt)
{
    AbstractPlatform::update(dt);
    if (mScreenState == Above)
        return;
    mLauncher.checkOpen(*this, *this);
    updateModifiers(dt);
}

void Cupola::process()
{
    PlatformSteps::processThenModifiers(*this, *this);
}

void Cupola::onAction(const std::string& name)
{
    if (name == "init") {
        mLauncher.reset();
        return;
    }
    mLauncher.onAction(name, *this, *this, *this);
}

#include "platform/cupola.h"

#include "enemy/linearenemy.h"
#include "enemy/part/abstractpart.h"
#include "log.h"
#include "platform/platformsteps.h"

namespace {

const PlaneLaunchRecord kPlanes{"airplane-", 3, 360.0f, "kamikaze"};

// Spent or not, a shot on a dome part counts; guns take damage only once
// their top is on the screen, heads flash without the damage explosion.
const PlatformHitRule kHit = [] {
    PlatformHitRule rule;
    rule.testActive = false;
    rule.gunLine = PlatformHitRule::GunLine::TopEdge;
    rule.polygonSound = PlatformHitRule::Sound::WhenSurvives;
    rule.damageNeedsSpentShot = false;
    rule.damageExplosion = false;
    rule.wreckLine = -300.0f;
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

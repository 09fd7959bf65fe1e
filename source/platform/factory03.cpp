/*
 * Drives the crab factory by handing the take-offs to a PlaneLauncher and keeping only decoration
 * for itself. Setting up adds the bulbs, smoke and spins and resets the launcher; each update then
 * lets the launcher check whether to open, and events not handled here are passed on to it.
 */
#include "platform/factory03.h"

#include "enemy/linearenemy.h"
#include "enemy/part/abstractpart.h"
#include "entity/entity.h"
#include "hge/hgeanim.h"
#include "modifier/rotationmodifier.h"
#include "platform/platformdecor.h"
#include "log.h"
#include "platform/platformsteps.h"

namespace {

const PlaneLaunchRecord kCrabs{"airplane-", 4, 575.0f, "crab-fly"};

const PathPoint kBulbs[] = {{21.0f, 186.0f}, {364.0f, 232.0f}};

using PlatformDecor::Kind;
const PlatformDecor::Row kLooks[] = {
    {Kind::Particles, "factory03-smoke", 380.0f, 79.0f},
    {Kind::Particles, "factory03-smoke", 380.0f, 112.0f},
    {Kind::Particles, "factory03-smoke", 380.0f, 145.0f},
    {Kind::Sprite, "factory03-roof-smoke", 337.0f, 46.0f},
};

struct Spin
{
    const char* part;
    float speed;
    int direction;
};

constexpr Spin kSpins[] = {{"circle", 70.0f, -1}, {"antenna", 100.0f, 1}, {"red-circle", 300.0f, 1}, {"wheel", 150.0f, -1}};

}  // namespace

Factory03::Factory03() : mLauncher(kCrabs) {}

std::unique_ptr<LinearEnemy> Factory03::createCrab(float x, float y, float angle)
{
    return PlaneLauncher::makePlane(kCrabs.sprite, x, y, angle);
}

// followAnchors gets mX and mY after the base update, so a move made there already counts for the
// decoration.
void Factory03::update(float dt)
{
    AbstractPlatform::update(dt);
    PlatformSteps::followAnchors(*this, {}, mX, mY, {}, dt);
    mLauncher.checkOpen(*this, *this);
    updateModifiers(dt);
}

void Factory03::render()
{
    AbstractPlatform::render();
    renderEntities();
}

void Factory03::process()
{
    PlatformSteps::processEntitiesThenModifiers(*this, *this, *this);
}

void Factory03::onAction(const std::string& name)
{
    if (name == "init") {
        PlatformDecor::addBulbs(*this, kBulbs);
        PlatformDecor::add(*this, kLooks);
        for (const Spin& spin : kSpins) {
            // A part that the building lacks is skipped and the others still turn.
            if (AbstractPart* part = findPart(spin.part))
                part->addModifier(new RotationModifier(part, spin.speed, -1.0f, spin.direction));
        }
        mLauncher.reset();
        return;
    }
    if (name == "stop-make") {
        PlatformAnimation* make = findAnimation("make-part");
        if (make && make->mEntity && make->mEntity->getAnimation())
            make->mEntity->getAnimation()->Stop();
        return;
    }
    if (name == "explode-roof-red-circle") {
        // Hidden, not removed: findPart still finds the part and its spin stays on it.
        if (AbstractPart* circle = findPart("red-circle"))
            circle->mVisible = false;
        return;
    }
    // The launcher does not see the three events handled above, which is why "init" has to reset
    // it directly.
    mLauncher.onAction(name, *this, *this, *this);
}

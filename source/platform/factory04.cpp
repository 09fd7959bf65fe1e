/*
 * Dresses the factory once on "init" and afterwards only keeps the effects in place. The smoke
 * joins the entity list, while the two flames are held as members, so update moves them and render
 * draws them before the base, under the building. The radar's spin sits on the part itself, so
 * update has no modifier list of the factory's own to run.
 */
#include "platform/factory04.h"

#include "enemy/part/abstractpart.h"
#include "entity/entity.h"
#include "helper/utilsgeometry.h"
#include "hge/hgeanim.h"
#include "modifier/rotationmodifier.h"
#include "platform/platformdecor.h"
#include "platform/platformsteps.h"
#include "resourcemanager.h"

#include <string>

namespace {

constexpr float kRadarSpeed = 70.0f;
// hgeAnimation mode bits: 2 for ping-pong plus 4 for looping, so the nozzle swings to and fro
// without end.
constexpr int kBackAndForth = 6;
constexpr int kNozzles = 4;
constexpr int kLastStartFrame = 4;
constexpr float kFlameScale = 1.9f;
constexpr float kDown = 90.0f;

using PlatformDecor::Kind;
const PlatformDecor::Row kLooks[] = {
    {Kind::Particles, "factory04-smoke", 13.0f, 85.0f},
    {Kind::Particles, "factory04-smoke", 13.0f, 141.0f},
    {Kind::Particles, "factory04-smoke", 13.0f, 251.0f},
    {Kind::Particles, "factory04-smoke", 13.0f, 196.0f},
    {Kind::Sprite, "factory04-roof-smoke", 10.0f, 59.0f},
};

std::unique_ptr<Entity> makeFlame(float x, float y)
{
    auto flame = std::make_unique<Entity>();
    hgeAnimation* animation = ResourceManager::instance()->getAnimation("flame01", true, true);
    animation->SetHotSpot(7.0f, 32.0f);
    animation->Play();
    flame->setAnimation(animation);
    flame->setScale(kFlameScale);
    // The angle is kept in degrees and in radians, and both are set by hand: 90 gives about 1.571.
    flame->mAngle = kDown;
    flame->mAngleRad = Utils::toRadians(kDown);
    flame->setPosition(x, y);
    return flame;
}

}  // namespace

Factory04::Factory04() = default;
Factory04::~Factory04() = default;

void Factory04::onAction(const std::string& name)
{
    if (name == "init")
        setUpEffects();
}

void Factory04::setUpEffects()
{
    if (AbstractPart* radar = findPart("radar"))
        radar->addModifier(new RotationModifier(radar, kRadarSpeed, -1.0f, -1));
    for (int i = 1; i <= kNozzles; ++i) {
        // A random first frame from 0 to 4, both included, so the nozzles need not swing in step.
        const int frame = mHge->Random_Int(0, kLastStartFrame);
        PlatformAnimation* nozzle = findAnimation("duze" + std::to_string(i));
        if (nozzle && nozzle->mEntity->getAnimation()) {
            nozzle->mEntity->getAnimation()->SetMode(kBackAndForth);
            nozzle->mEntity->getAnimation()->SetFrame(frame);
        }
    }
    mFlameLeft = makeFlame(223.0f, 358.0f);
    mFlameRight = makeFlame(300.0f, 358.0f);
    PlatformDecor::add(*this, kLooks);
}

void Factory04::update(float dt)
{
    for (Entity* flame : {mFlameLeft.get(), mFlameRight.get()}) {
        if (!flame)
            continue;
        flame->update(dt);
        // The position stays in the factory's frame and the offset adds where the factory is: at
        // mX 100 the left flame shows at 223 + 100 = 323.
        flame->mOffsetX = mX;
        flame->mOffsetY = mY;
    }
    AbstractPlatform::update(dt);
    PlatformSteps::followAnchors(*this, {}, mX, mY, "", dt);
}

void Factory04::render()
{
    if (mFlameLeft)
        mFlameLeft->render();
    if (mFlameRight)
        mFlameRight->render();
    AbstractPlatform::render();
    renderEntities();
}

void Factory04::process()
{
    PlatformSteps::processThenEntities(*this, *this);
}

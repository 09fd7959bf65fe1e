/*
 * Runs a looping conveyor through events. Setting up queues five timed waits; each raises
 * "init-part-ship", which puts one shape at the start of the belt and slides it, and the end of
 * the slide raises "start-fly", which sends a ship and slides the same shape again. The shape's
 * number travels as text in the event's parameters, so the handlers keep no state per shape. The
 * loop ends when the second tube explodes and the slides are taken off the shapes.
 */
#include "platform/factory02.h"

#include "enemy/compositeenemy.h"
#include "enemy/part/abstractpart.h"
#include "enemy/plasmer.h"
#include "entity/entity.h"
#include "hge/hgeanim.h"
#include "log.h"
#include "modifier/sequencemodifier.h"
#include "modifier/timermodifier.h"
#include "platform/platformdecor.h"
#include "platform/shipsend.h"
#include "platform/platformslide.h"
#include "platform/platformsteps.h"

#include <charconv>
#include <string>

namespace {

constexpr float kGlowBlink = 350.0f;
constexpr int kShapes = 5;
// A trip takes 397 / 50 = 7.94 s and the fifth shape starts at 5 * 1.625 = 8.125 s. The first
// shape, started at 1.625 s, is back at the start at 9.565 s, so the spacing stays nearly even
// from lap to lap.
constexpr float kShapeGap = 1.625f;
constexpr float kBeltSpeed = 50.0f;
constexpr float kBeltLength = 397.0f;
constexpr PathPoint kBeltStart{87.0f, 349.0f};
// The shapes stop at 87 + 397 = 484, so a ship appears 5 to the right of where its shape ended.
constexpr PathPoint kExit{489.0f, 349.0f};

const PathPoint kBulbs[] = {{390.0f, 280.0f}, {390.0f, 385.0f}, {72.0f, 302.0f}};

const ShipSend::Record kPlasmers{[] { return std::shared_ptr<CompositeEnemy>(std::make_shared<Plasmer>()); },
                                 Factory02::kShipFile, false, [] {
                                     ShipLaunch::Record flight;
                                     flight.endEvent = "start-move-from-factory";
                                     flight.part = "plasmer";
                                     return flight;
                                 }()};

// Wrecks are drawn over the parts; the smoke under everything.
const PlatformRenderRule kRender = [] {
    using Layer = PlatformRenderRule::Layer;
    PlatformRenderRule rule;
    rule.order = {Layer::Own, Layer::Sprite, Layer::Animations, Layer::Effects, Layer::Parts, Layer::Decorations,
                  Layer::End};
    return rule;
}();

std::unique_ptr<AppearanceParams> shapeEvent(const char* event, int index)
{
    return std::make_unique<AppearanceParams>(
        AppearanceParams{{"actionId", event}, {"index-ship", std::to_string(index)}});
}

// A missing or unreadable number gives 0, since from_chars leaves its target untouched on failure;
// the shapes count from 1, so 0 names none of them.
int shapeIndex(const AppearanceParams& params)
{
    const auto found = params.find("index-ship");
    int index = 0;
    if (found != params.end())
        std::from_chars(found->second.data(), found->second.data() + found->second.size(), index);
    return index;
}

}  // namespace

Factory02::Factory02()
{
    setRules(nullptr, nullptr, &kRender);
}

// Defined here, where Entity is complete, because the header only declares it and mSmoke has to
// delete one.
Factory02::~Factory02() = default;

void Factory02::onAction(const std::string& name)
{
    if (name == "init") {
        for (const char* glow : {"glow-left", "glow-right"}) {
            AbstractPart* part = findPart(glow);
            if (!part)
                LOG_FATAL("The Plasmer factory of " << mFileName << " has no part \"" << glow << "\"");
            if (hgeSprite* image = PlatformSteps::partImage(*part))
                part->addModifier(PlatformSteps::blink(image, kGlowBlink, false));
        }
        PlatformDecor::addBulbs(*this, kBulbs);
        auto* conveyor = new SequenceModifier();
        for (int index = 1; index <= kShapes; ++index) {
            auto* wait = new TimerModifier(kShapeGap);
            wait->setParams(shapeEvent("init-part-ship", index), this);
            conveyor->addModifier(wait);
        }
        addModifier(conveyor);
        // The smoke is held apart from the entity list so that it can be drawn in its own layer;
        // update, renderOwnLayer and process therefore each handle it themselves.
        mSmoke.reset(PlatformDecor::make({PlatformDecor::Kind::Particles, "factory02-smoke", 435.0f, 256.0f}));
        return;
    }
    if (name != "explode-tube-up-1" && name != "explode-tube-up-2")
        return;
    if (++mTubesDestroyed < 2)
        return;
    if (findAnimation("hor1")) {
        for (const char* belt : {"hor1", "hor2", "ver"}) {
            PlatformAnimation* animation = findAnimation(belt);
            if (animation && animation->mEntity->getAnimation())
                animation->mEntity->getAnimation()->Stop();
        }
    }
    // A shape without its slide raises no "start-fly", the event that both sends a ship and
    // restarts the shape.
    for (int index = 1; index <= kShapes; ++index) {
        if (AbstractPart* shape = findPart("plasmer-" + std::to_string(index)))
            shape->removeAllModifiers();
    }
}

void Factory02::startShipPart(int index)
{
    AbstractPart* shape = findPart("plasmer-" + std::to_string(index));
    if (!shape)
        return;
    shape->mX = kBeltStart.x;
    shape->mY = kBeltStart.y;
    PlatformSlides::slide(*shape, kBeltSpeed, 0.0f, kBeltLength, shapeEvent("start-fly", index), this);
}

void Factory02::onActionParams(std::unique_ptr<AppearanceParams> params)
{
    const auto action = params->find("actionId");
    if (action == params->end())
        return;
    const int index = shapeIndex(*params);
    if (action->second == "init-part-ship") {
        startShipPart(index);
        return;
    }
    if (action->second != "start-fly")
        return;
    // kExit is in the factory's frame, so the factory's position is added: with the factory at
    // (100, -50) the ship starts at (589, 299).
    ShipSend::send(*this, kPlasmers, kPlasmers.flight, mX + kExit.x, mY + kExit.y);
    startShipPart(index);
}

void Factory02::update(float dt)
{
    AbstractPlatform::update(dt);
    // Far above the screen the conveyor's waits stand still, because updateModifiers is not
    // reached.
    if (mY < -(mHeight + kFarAboveMargin))
        return;
    PlatformSteps::followAnchors(*this, {}, mX, mY, "", dt);
    if (mSmoke) {
        mSmoke->mOffsetX = mX;
        mSmoke->mOffsetY = mY;
        mSmoke->update(dt);
    }
    updateModifiers(dt);
}

void Factory02::renderOwnLayer()
{
    if (mSmoke)
        mSmoke->render();
}

void Factory02::render()
{
    if (mY < -(mHeight + kFarAboveMargin))
        return;
    AbstractPlatform::render();
    renderEntities();
}

void Factory02::process()
{
    PlatformSteps::processEntitiesThenModifiers(*this, *this, *this);
    if (mSmoke)
        mSmoke->process();
}

/*
 * Adds lights of its own around the base drawing: "init" builds two lightings, rendered beneath
 * the installation, and blinking sprites, rendered over it. Their positions are relative to the
 * platform, so each update copies its position into their offsets after the base update has moved
 * it. "explode-val" hides the "val" animation.
 */
#include "platform/factory01.h"

#include "entity/entity.h"
#include "hge/hgeanim.h"
#include "platform/platformsteps.h"
#include "resourcemanager.h"

namespace {

constexpr float kSlowestBlink = 400.0f;
constexpr float kFastestBlink = 800.0f;
constexpr float kGlowBlink = 400.0f;
// Ping-pong, looping.
constexpr int kBackAndForth = 6;
// The right light starts this many frames on, so the two never match.
constexpr int kRightLightFrame = 2;

const PathPoint kBulbs[] = {{156.0f, 491.0f}, {102.0f, 69.0f}, {290.0f, 169.0f}};

std::unique_ptr<Entity> makeLighting(float x, float y, int frame)
{
    auto light = std::make_unique<Entity>();
    hgeAnimation* animation = ResourceManager::instance()->getAnimation("factory01-lighting", true, true);
    light->setAnimation(animation);
    animation->Play();
    // Must follow Play, which rewinds the animation to its first frame.
    if (frame)
        animation->SetFrame(frame);
    light->setPosition(x, y);
    return light;
}

}  // namespace

Factory01::Factory01() = default;
Factory01::~Factory01() = default;

void Factory01::onAction(const std::string& name)
{
    if (name == "init") {
        if (PlatformAnimation* val = findAnimation("val")) {
            if (hgeAnimation* animation = val->mEntity->getAnimation())
                animation->SetMode(kBackAndForth);
        }
        mLightingLeft = makeLighting(142.0f, 86.0f, 0);
        mLightingRight = makeLighting(211.0f, 86.0f, kRightLightFrame);
        for (const PathPoint& point : kBulbs) {
            // Each bulb draws its own speed, so they drift out of step.
            const float speed = mHge->Random_Float(kSlowestBlink, kFastestBlink);
            mBulbs.emplace_back(PlatformSteps::makeBlinkingSprite("bulb", point.x, point.y, speed, false));
        }
        // The glow joins the bulbs' list to share their update, process and render; being last, it
        // is drawn over them.
        mBulbs.emplace_back(PlatformSteps::makeBlinkingSprite("factory01-glow", 137.0f, 49.0f, kGlowBlink, false));
        return;
    }
    if (name == "explode-val") {
        if (PlatformAnimation* val = findAnimation("val"))
            val->mEntity->mVisible = false;
    }
}

void Factory01::update(float dt)
{
    AbstractPlatform::update(dt);
    for (Entity* light : {mLightingLeft.get(), mLightingRight.get()}) {
        // Both lightings are null until "init" has run.
        if (!light)
            continue;
        light->mOffsetX = mX;
        light->mOffsetY = mY;
        light->update(dt);
    }
    for (const auto& bulb : mBulbs) {
        bulb->mOffsetX = mX;
        bulb->mOffsetY = mY;
        bulb->update(dt);
    }
}

void Factory01::process()
{
    AbstractPlatform::process();
    // The lightings get no logic step, only update.
    for (const auto& bulb : mBulbs)
        bulb->process();
}

void Factory01::render()
{
    // Tested here as well because the lightings are drawn before the base render: at a height of
    // 200, nothing is drawn while mY is below -250.
    if (mY < -(mHeight + kFarAboveMargin))
        return;
    if (mLightingLeft)
        mLightingLeft->render();
    if (mLightingRight)
        mLightingRight->render();
    AbstractPlatform::render();
    for (const auto& bulb : mBulbs)
        bulb->render();
}

/*
 * Runs the gate as a chain of named events handled in onAction. process raises "close" once when
 * the gate nears the screen; after that slides and timers raise each next step: the leaves shut,
 * part slowly while beams flash and a sphere fires, then open wide, and a last timer raises
 * "close" again. Steps that wait for both leaves share one arrival counter. The leaf pointers are
 * cached and renewed in update, which also carries bulbs and smoke along with the leaves.
 */
#include "platform/gate.h"

#include "enemy/part/abstractpart.h"
#include "entity/entity.h"
#include "game.h"
#include "helper/stream.h"
#include "animationresource.h"
#include "helper/utilsgeometry.h"
#include "hge/hgeanim.h"
#include "hge/hgeparticle.h"
#include "hge/hgesprite.h"
#include "levelworld.h"
#include "log.h"
#include "modifier/alphamodifier.h"
#include "modifier/ellipsemodifier.h"
#include "modifier/movemodifier.h"
#include "modifier/rotationmodifier.h"
#include "modifier/scalemodifier.h"
#include "modifier/timermodifier.h"
#include "platform/platformdecor.h"
#include "platform/platformslide.h"
#include "platform/platformsteps.h"
#include "resourcemanager.h"
#include "weapon/missilelook.h"
#include "weapon/weapon.h"

#include <array>
#include <cmath>
#include <string>

namespace {

// White, see-through and opaque.
constexpr unsigned int kClear = 0x00FFFFFF;
constexpr unsigned int kOpaque = 0xFFFFFFFF;

constexpr int kLightLines = 5;
constexpr float kBulbBlink = 700.0f;
// Where the leaves close to and snap to, and open to.
constexpr float kLeftClosed = 200.0f;
constexpr float kRightClosed = 512.0f;
// Snapping brings each leaf 1 closer to the other than its slide did: the left from -200 to -199,
// the right from 512 to 511.
constexpr float kLeftSnap = -199.0f;
constexpr float kRightSnap = 511.0f;
constexpr float kLeftOpen = 435.0f;
constexpr float kRightOpen = 747.0f;
constexpr float kCloseSpeed = 500.0f;
constexpr float kSlowOpening = 100.0f;
constexpr float kSlowSpeed = 25.0f;
constexpr float kOpenSpeed = 400.0f;
constexpr float kRight = 0.0f;
constexpr float kLeft = 180.0f;
constexpr float kClosedFor = 1.0f;
constexpr float kOpenFor = 1.0f;
constexpr float kSphereAfter = 0.5f;
// The first shot comes 0.5 + 0.4 = 0.9 s after the slow opening starts, and that opening lasts 100
// / 25 = 4 s, which leaves about 3.1 s of firing.
constexpr float kFirstShot = 0.4f;
constexpr float kShotGap = 0.1f;
constexpr float kBeamGap = 0.2f;
constexpr float kBeamInset = 30.0f;
constexpr float kBeamMargin = 60.0f;
constexpr float kBeamFps = 3.0f;
constexpr float kFadeIn = 150.0f;
constexpr float kFadeOut = 500.0f;
constexpr float kSphereFade = 550.0f;
constexpr float kShotDamage = 30.0f;
constexpr float kShotSpeed = 100.0f;
constexpr float kShotScale = 0.3f;

const char* const kLines[kLightLines] = {"light-line-1", "light-line-2", "light-line-3", "light-line-4",
                                        "light-line-5"};

using PlatformDecor::Kind;
// The name in a row matters: "left" and "right" tie the smoke to the leaf anchors built in update,
// and the two sphere names are what entity() looks up.
const PlatformDecor::Row kLooks[] = {
    {Kind::Particles, "gate-smoke", 568.0f, 77.0f, "left", false},
    {Kind::Particles, "gate-smoke", 143.0f, 77.0f, "right", false},
    {Kind::Animation, "gate-light-sphere", 510.0f, 75.0f, "gate-light-sphere"},
    {Kind::Sprite, "gate-sphere", 510.0f, 75.0f, "gate-sphere"},
};

// x and y count from the leaf's own position, which the anchor adds: with the left leaf at -199,
// the bulb at 599 sits at 400 in the gate.
struct Bulb
{
    const char* leaf;
    float x;
    float y;
};

constexpr Bulb kBulbs[] = {{"left", 599, 32}, {"left", 599, 87}, {"left", 664, 45}, {"left", 664, 73},
                           {"right", 82, 32}, {"right", 82, 87}, {"right", 17, 73}, {"right", 17, 45}};

// Only god mode spares the ship; zones move with their leaf; a leaf that
// cannot be damaged still stops shots; a shielded gun lets the shot on.
const PlatformHitRule kHit = [] {
    PlatformHitRule rule;
    rule.zonesOfUndamageable = true;
    rule.shieldPassesShot = true;
    rule.gunLine = PlatformHitRule::GunLine::TopEdgeSpentShot;
    rule.polygonSound = PlatformHitRule::Sound::WhenSurvives;
    rule.zonesFollowPart = true;
    return rule;
}();

const PlatformProcessRule kProcess = [] {
    PlatformProcessRule rule;
    rule.shipFrom = PlatformProcessRule::ShipFrom::Cursor;
    rule.protection = PlatformProcessRule::Protection::GodOnly;
    rule.zonesFollowPart = true;
    return rule;
}();

const PlatformRenderRule kRender = [] {
    PlatformRenderRule rule;
    rule.testVisible = false;
    return rule;
}();

void play(const char* sound)
{
    Stream::instance()->playEffect(sound);
}

}  // namespace

Gate::Gate()
{
    setRules(&kHit, &kProcess, &kRender);
}

// The cached pointers can only go stale when a part leaves, so the lookup is repeated only when
// the count of removals has changed.
void Gate::findLeaves()
{
    if (mLeavesSeenAt == getPartRemovals())
        return;
    mLeft = findPart("gate-left");
    mRight = findPart("gate-right");
    mLeavesSeenAt = getPartRemovals();
}

Entity* Gate::entity(const char* name) const
{
    return dynamic_cast<Entity*>(findEntityByName(name));
}

void Gate::update(float dt)
{
    AbstractPlatform::update(dt);
    updateModifiers(dt);
    // Renewed after the base update and the modifiers, so the anchors below use leaves that are
    // still there and where they stand this frame.
    findLeaves();
    std::array<PlatformSteps::Anchor, 2> anchors{};
    std::size_t count = 0;
    if (mLeft)
        anchors[count++] = {"left", mX + mLeft->mX, mY + mLeft->mY};
    if (mRight)
        anchors[count++] = {"right", mX + mRight->mX, mY + mRight->mY};
    PlatformSteps::followAnchors(*this, std::span(anchors.data(), count), mX, mY, "solar", dt);
}

void Gate::render()
{
    AbstractPlatform::render();
    renderEntities();
}

void Gate::process()
{
    if (mY >= -(mHeight + kFarAboveMargin)) {
        // Raised once per "init"; later closings come from the timer set by "pause". Far above the
        // screen the base processing is skipped, but modifiers and entities still run.
        if (!mCloseRaised) {
            mCloseRaised = true;
            onAction("close");
        }
        AbstractPlatform::process();
    }
    processModifiers();
    processEntities();
}

void Gate::moveLeaf(const char* leaf, const char* event, float distance, float angle, float speed)
{
    if (AbstractPart* part = findPart(leaf))
        PlatformSlides::slide(*part, speed, angle, distance, event, this);
}

void Gate::fadeLightLine(const std::string& name, int direction, float speed)
{
    PlatformAnimation* line = findAnimation(name);
    if (line && line->mEntity->getAnimation())
        line->mEntity->addModifier(new AlphaModifier(line->mEntity->getAnimation(), speed, direction, false));
}

void Gate::fadeLightLines(int direction, float speed)
{
    for (const char* line : kLines)
        fadeLightLine(line, direction, speed);
}

void Gate::addSolarLight(float x, float y)
{
    ResourceManager* resources = ResourceManager::instance();
    hgeAnimation* beam = resources->getAnimation("solar-light", true, true);
    if (const AnimationResource* frame = resources->getAnimationResource("solar-light"))
        beam->SetHotSpot(frame->mWidth / 2.0f, frame->mHeight / 2.0f);
    beam->SetSpeed(kBeamFps);
    beam->Play();
    // Random_Int includes both ends, so a number from 1 to n, less 1, gives a valid frame: 8
    // frames give 0 to 7.
    beam->SetFrame(mHge->Random_Int(1, beam->GetFrames()) - 1);
    auto* light = new Entity();
    light->mName = "solar";
    light->setAnimation(beam);
    light->setPosition(x, y);
    light->setScale(mHge->Random_Float(0.3f, 0.8f));
    light->addModifier(new AlphaModifier(beam, kFadeOut, -1, false));
    addEntity(light);
}

// The first leaf to arrive gets false; the second gets true and clears the count for the next
// step. One counter serves three events because both leaves finish one slide before the next
// begins.
bool Gate::bothArrived()
{
    if (++mArrivalCount < 2)
        return false;
    mArrivalCount = 0;
    return true;
}

void Gate::shoot(Entity& sphere)
{
    // The shot is handed to the level, not kept by the gate, so it needs the sphere's position
    // with its offset added.
    const float x = sphere.mX + sphere.mOffsetX;
    const float y = sphere.mY + sphere.mOffsetY;
    auto* shot = new Weapon();
    shot->setPosition(x, y);
    shot->setSprite(ResourceManager::instance()->getSprite("gate-sphere", true, true));
    shot->centerHotSpot();
    shot->mParticles = MissileLook::fireParticles("shot-gate", x, y);
    shot->mDamage = kShotDamage;
    shot->setSpeed(kShotSpeed);
    shot->setScale(kShotScale);
    shot->mAngle = mHge->Random_Float(0.0f, 359.0f);
    shot->mAngleRad = Utils::toRadians(shot->mAngle);
    shot->addModifier(new MoveModifier(shot, kShotSpeed, shot->mAngle, -1.0f));
    shot->addModifier(new EllipseModifier(shot, 150.0f, 20.0f, 90.0f));
    shot->addModifier(new RotationModifier(shot, 200.0f, -1.0f));
    LevelWorld::instance()->addPendingEnemyShot(shot);
}

void Gate::onAction(const std::string& name)
{
    if (name == "init") {
        mArrivalCount = 0;
        findLeaves();
        // Both leaves are required at the start; the later steps test them again because a leaf
        // can be lost in between.
        for (const auto& [leaf, part] : {std::pair{"gate-left", mLeft}, {"gate-right", mRight}}) {
            if (!part)
                LOG_FATAL("The gate of " << mFileName << " has no part \"" << leaf << "\"");
        }
        for (const Bulb& bulb : kBulbs) {
            Entity* light = PlatformSteps::makeBlinkingSprite("bulb", bulb.x, bulb.y, kBulbBlink, false);
            light->mName = bulb.leaf;
            addEntity(light);
        }
        for (const PlatformDecor::Row& row : kLooks) {
            Entity* look = PlatformDecor::make(row);
            if (row.kind != Kind::Particles) {
                look->centerHotSpot();
                look->mVisible = false;
            }
            addEntity(look);
        }
        for (const char* lineName : kLines) {
            PlatformAnimation* line = findAnimation(lineName);
            hgeAnimation* animation = line ? line->mEntity->getAnimation() : nullptr;
            if (!animation)
                continue;
            // The lines play unseen from the start, so "at-center" only has to raise their alpha.
            animation->SetColor(kClear);
            animation->Play();
            animation->SetFrame(mHge->Random_Int(1, animation->GetFrames()) - 1);
        }
        mCloseRaised = false;
        return;
    }
    if (name == "close") {
        play("gate-close");
        // The left leaf's x is negative, hence fabs. From fully open at -435 it moves 435 - 200 =
        // 235 to the right; the right one, from 747, moves 747 - 512 = 235 to the left, so both
        // arrive together.
        if (mLeft)
            moveLeaf("gate-left", "pause-after-close", std::fabs(mLeft->mX) - kLeftClosed, kRight, kCloseSpeed);
        if (mRight)
            moveLeaf("gate-right", "pause-after-close", mRight->mX - kRightClosed, kLeft, kCloseSpeed);
        return;
    }
    if (name == "pause-after-close") {
        // Played before the count is tested, so it sounds for each leaf.
        play("gate");
        if (!bothArrived())
            return;
        if (mLeft)
            mLeft->mX = kLeftSnap;
        if (mRight)
            mRight->mX = kRightSnap;
        addModifier(new TimerModifier("at-center", this, kClosedFor));
        // Called directly so that the first beam shows at once; the event then renews itself every
        // 0.2 s until "at-middle" removes its timer.
        onAction("add-solar-light");
        return;
    }
    if (name == "add-solar-light") {
        if (!mLeft || !mRight)
            return;
        // The range reaches 30 into each leaf and widens as they part: the slow opening takes 100
        // off the lower bound and adds 100 to the upper one.
        const float x = mHge->Random_Float(mLeft->mX + mLeft->mWidth - kBeamInset, mRight->mX + kBeamInset);
        const float y = mHge->Random_Float(kBeamMargin, mLeft->mHeight - kBeamMargin);
        addSolarLight(x, y);
        addModifier(new TimerModifier("add-solar-light", this, kBeamGap));
        return;
    }
    if (name == "at-center") {
        fadeLightLines(1, kFadeIn);
        moveLeaf("gate-left", "at-middle", kSlowOpening, kLeft, kSlowSpeed);
        moveLeaf("gate-right", "at-middle", kSlowOpening, kRight, kSlowSpeed);
        addModifier(new TimerModifier("start-light-sphere", this, kSphereAfter));
        return;
    }
    if (name == "start-light-sphere") {
        Entity* light = entity("gate-light-sphere");
        if (!light)
            return;
        light->mVisible = true;
        light->addModifier(new ScaleModifier(1, light, 0.5f, 0.0f, 1.0f));
        Entity* sphere = entity("gate-sphere");
        if (!sphere)
            return;
        sphere->mVisible = true;
        sphere->addModifier(new ScaleModifier(1, sphere, 0.6f, 0.0f, 1.0f));
        sphere->addModifier(new RotationModifier(sphere, 70.0f, -1.0f));
        addModifier(new TimerModifier("start-shot", this, kFirstShot));
        return;
    }
    if (name == "start-shot") {
        play("gate-shot");
        Entity* sphere = entity("gate-sphere");
        if (!sphere)
            return;
        shoot(*sphere);
        // A hidden sphere sets no new timer, so the firing ends by itself.
        if (!sphere->mVisible)
            return;
        const float difficulty = Game::instance()->mDifficulty;
        // Difficulty 1 gives 0.1 s, 3 gives 0.1 + 0.6 * 0.1 = 0.16 s and 5 gives 0.2 s; the cast
        // drops fractions, so 1.9 counts as 1.
        const float gap =
            static_cast<int>(difficulty) == 1 ? kShotGap : kShotGap + (difficulty / 5.0f) * kShotGap;
        addModifier(new TimerModifier("start-shot", this, gap));
        return;
    }
    if (name == "at-middle") {
        if (!bothArrived())
            return;
        removeModifierById("add-solar-light");
        fadeLightLines(-1, kFadeOut);
        Entity* light = entity("gate-light-sphere");
        if (!light)
            return;
        auto* hide = new AlphaModifier(light->getAnimation(), kFadeOut, -1, false);
        // The end of this fade comes back as "hide-light-sphere"; the sphere fades faster, 550
        // against 500, so it is gone by then.
        hide->setId("hide-light-sphere");
        hide->setListener(this);
        light->addModifier(hide);
        Entity* sphere = entity("gate-sphere");
        if (!sphere)
            return;
        sphere->addModifier(new AlphaModifier(sphere->getSprite(), kSphereFade, -1, false));
        removeModifierById("start-shot");
        // The slow opening left the leaves at -299 and 611, so 435 - 299 = 136 and 747 - 611 = 136
        // remain.
        if (mLeft)
            moveLeaf("gate-left", "pause", kLeftOpen - std::fabs(mLeft->mX), kLeft, kOpenSpeed);
        if (mRight)
            moveLeaf("gate-right", "pause", kRightOpen - mRight->mX, kRight, kOpenSpeed);
        return;
    }
    if (name == "hide-light-sphere") {
        Entity* light = entity("gate-light-sphere");
        if (!light)
            return;
        // The fades left both see-through; the colour is restored here because
        // "start-light-sphere" only makes them visible again.
        light->getAnimation()->SetColor(kOpaque);
        light->mVisible = false;
        Entity* sphere = entity("gate-sphere");
        if (!sphere)
            return;
        sphere->mVisible = false;
        // Takes off the spin, which would otherwise be added once more in each round.
        sphere->removeAllModifiers();
        sphere->getSprite()->SetColor(kOpaque);
        return;
    }
    if (name == "pause") {
        if (bothArrived())
            addModifier(new TimerModifier("close", this, kOpenFor));
    }
}

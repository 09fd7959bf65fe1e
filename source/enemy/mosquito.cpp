/*
 * Drops a gnat in from above, lets it wander and runs its attack as a loop of named events. A
 * timer's "fire" fades the sphere in, "sphere-is-visible" lights the laser, "stop-laser" fades
 * both out, and "stop-fire" sets the timer again. Each step is started by onAction when the
 * modifier of the step before reports its id, so ids and branches must match. The sphere and laser
 * are entities beside the parts and have to be updated, processed and drawn here. The body's death
 * breaks the loop and splits the gnat, and a black hole's capture stops it from firing.
 */
#include "enemy/mosquito.h"

#include "enemy/behaviour/flyacrossscreen.h"
#include "enemy/enemydescription.h"
#include "enemy/part/abstractpart.h"
#include "enemy/split.h"
#include "entity/entityscalable.h"
#include "game.h"
#include "helper/enemycreator.h"
#include "hge/hgesprite.h"
#include "log.h"
#include "modifier/alphamodifier.h"
#include "modifier/crowdmodifier.h"
#include "modifier/ellipsemodifier.h"
#include "modifier/movemodifier.h"
#include "modifier/scaleverticalmodifier.h"
#include "modifier/timermodifier.h"
#include "resourcemanager.h"

#include <hge.h>

namespace {

// The muzzle, from the top-left corner.
constexpr float kMuzzleX = 50.0f;
constexpr float kMuzzleY = 139.0f;
constexpr float kBeamHalfWidth = 10.0f;
constexpr float kBeamBase = 50.0f;
constexpr float kBeamPerScale = 512.0f;
constexpr float kFade = 200.0f;
constexpr float kBeamDamage = 5.0f;

// Reports a missing half while the parts are being loaded, not later when the body splits.
AbstractPart* mustHave(CompositeEnemy& enemy, const char* name)
{
    AbstractPart* part = enemy.findPart(name);
    if (!part)
        LOG_FATAL("Can not find part \"" << name << "\" in " << Mosquito::kPartsFile);
    return part;
}

}  // namespace

// The second name is the event that onAction answers with the split.
Mosquito::Mosquito() : mDeaths(*this, "gnat-fly", "gnat-explode") {}

// Defined here because the header only forward-declares the entities, and unique_ptr needs their
// full types to delete them.
Mosquito::~Mosquito() = default;

// Must run before the first update, process or render, which use the sphere and laser without a
// null check.
void Mosquito::init(const EnemyDescription& description)
{
    mMaxHealth = -1.0f;
    mHealth = -1.0f;
    setSpeed(description.mSpeed);
    EnemyCreator::loadParts(this, kPartsFile);
    mDropCode = kDropPerPart;
    // Looked up without mustHave, so the body may be null; beamContains and the split both check
    // for it.
    mBody = findPart("gnat-fly");
    mUp = mustHave(*this, "gnat-up");
    mDown = mustHave(*this, "gnat-down");
    placeAboveScreen();
    auto* drop = new MoveModifier(this, mSpeed, 90.0f, mHge->Random_Float(150.0f, 300.0f));
    drop->setId("start-move");
    drop->setListener(this);
    addModifier(drop);
    addModifier(new EllipseModifier(this, 30.0f, 10.0f, 90.0f));
    ResourceManager* resources = ResourceManager::instance();
    mSphere = std::make_unique<Entity>(kMuzzleX, kMuzzleY, resources->getSprite("gnat-sphere", true));
    mSphere->getSprite()->SetHotSpot(14.0f, 8.0f);
    mSphere->mVisible = false;
    mLaser = std::make_unique<EntityScalable>(kMuzzleX, kMuzzleY, resources->getSprite("gnat-laser", true));
    mLaser->getSprite()->SetHotSpot(5.0f, 3.0f);
    mLaser->mVisible = false;
    // The first shot's clock starts along with the drop and does not wait for it to end.
    addModifier(new TimerModifier("fire", this, 2.0f));
}

void Mosquito::partRemoved(const AbstractPart& part)
{
    // The handles do not own their parts. One that is going away must be cleared, or it would
    // dangle.
    for (AbstractPart** handle : {&mBody, &mUp, &mDown}) {
        if (*handle == &part)
            *handle = nullptr;
    }
}

bool Mosquito::captured() const
{
    // The behaviour itself is the record of the capture; no separate flag has to be kept in step.
    return findBehaviour("wayblackhole") != nullptr;
}

void Mosquito::update(float dt)
{
    updateCommon(dt);
    for (Entity* entity : {static_cast<Entity*>(mLaser.get()), mSphere.get()}) {
        entity->update(dt);
        // Carries the muzzle along with the gnat. This comes after updateCommon, so the offsets
        // follow this frame's movement.
        entity->mOffsetX = originX();
        entity->mOffsetY = originY();
    }
    if (mLaser->mVisible)
        burnShip();
}

void Mosquito::render()
{
    renderCommon();
    mSphere->render();
    mLaser->render();
}

void Mosquito::process()
{
    checkParts();
    processModifiers();
    stepBehaviours();
    mDeaths.walk();
    mSphere->process();
    mLaser->process();
}

// The column is open at its right and lower edges. Its length grows with the laser's vertical
// scale: 50 at scale 0, 562 at scale 1. Without a body there is no beam.
bool Mosquito::beamContains(float x, float y) const
{
    if (!mBody)
        return false;
    const float px = mBody->screenX();
    const float py = mBody->screenY();
    const float length = kBeamPerScale * mLaser->mScaleV + kBeamBase;
    return px - kBeamHalfWidth <= x && x < px + kBeamHalfWidth && py <= y && y < py + length;
}

void Mosquito::burnShip()
{
    // The gnat passes itself as the area too: contains() forwards to beamContains.
    ShipBurn::burn(*this, kBeamDamage, mCarrier, *this, this);
}

void Mosquito::showSphere()
{
    mSphere->mVisible = true;
    auto* fade = new AlphaModifier(mSphere->getSprite(), kFade, 1, false);
    fade->setId("sphere-is-visible");
    fade->setListener(this);
    // Attached to the sphere and not to the gnat, so the gnat's removeAllModifiers leaves it
    // running. Its event can therefore still arrive after a capture, which is why that branch of
    // onAction checks captured() again.
    mSphere->addModifier(fade);
}

void Mosquito::flyAcross()
{
    addModifier(new FlyAcrossScreen(this, 2.0f));
}

void Mosquito::onAction(const std::string& name)
{
    if (name == "start-move") {
        flyAcross();
    } else if (name == "fire") {
        if (!captured())
            showSphere();
    } else if (name == "sphere-is-visible") {
        if (captured())
            return;
        mLaser->mVisible = true;
        mLaser->mScaleV = 0.0f;
        // Starts just above 0: a vertical scale of exactly 0 draws unstretched.
        mLaser->addModifier(new ScaleVerticalModifier(1, mLaser.get(), 2.0f, 0.001f, 2.0f));
        addModifier(new TimerModifier("stop-laser", this, 1.0f));
    } else if (name == "stop-laser") {
        // Groups both fades under an event of its own, "stop-fire", beside the two that hide the
        // sphere and the laser.
        auto* fades = new CrowdModifier();
        fades->setId("stop-fire");
        fades->setListener(this);
        auto* sphere = new AlphaModifier(mSphere->getSprite(), kFade, -1, false);
        sphere->setId("hide-sphere");
        sphere->setListener(this);
        fades->addModifier(sphere);
        auto* laser = new AlphaModifier(mLaser->getSprite(), kFade, -1, false);
        laser->setId("hide-laser");
        laser->setListener(this);
        fades->addModifier(laser);
        addModifier(fades);
    } else if (name == "hide-sphere") {
        mSphere->mVisible = false;
    } else if (name == "hide-laser") {
        mLaser->mVisible = false;
    } else if (name == "stop-fire") {
        // The fade has left the sprite transparent and nothing fades the laser in again, so its
        // colour is restored for the next shot. The sphere needs no such step, as showSphere fades
        // it in.
        mLaser->getSprite()->SetColor(0xFFFFFFFF);
        // The pause grows with the difficulty value: 2.2 at 1, 2.9 at 2.
        addModifier(new TimerModifier("fire", this, 0.7f * Game::instance()->mDifficulty + 1.5f));
    } else if (name == "gnat-explode") {
        if (!mBody)
            return;
        Split::Piece up;
        up.part = mUp;
        up.spin = 140.0f;
        up.spinDirection = 1;
        up.explodeEvent = "need-explode-part-up";
        up.explodeAfter = 0.7f;
        up.speed = 90.0f;
        up.heading = 260.0f;
        Split::Piece down;
        down.part = mDown;
        down.spin = 120.0f;
        down.spinDirection = 1;
        down.explodeEvent = "need-explode-part-down";
        down.explodeAfter = 1.0f;
        down.speed = 100.0f;
        down.heading = 110.0f;
        Split::run(*this, *mBody, {up, down});
        // Drops a sphere fade in progress, whose event would light the laser after the body is
        // gone.
        mLaser->removeAllModifiers();
        mSphere->removeAllModifiers();
        mLaser->mVisible = false;
        mSphere->mVisible = false;
    } else if (name == "need-explode-part-up") {
        Split::explode(mUp);
    } else if (name == "need-explode-part-down") {
        Split::explode(mDown);
    }
}

void Mosquito::onBlackHole(float x, float y)
{
    if (captured())
        return;
    mMayShoot = false;
    mSphere->mVisible = false;
    mLaser->mVisible = false;
    // Done before the capture, so that nothing the capture adds is removed with the old flight and
    // timers.
    removeAllModifiers();
    captureByBlackHole(x, y);
}

/*
 * Runs the hangar boss as a script of named events on top of the per-frame steps. init loads the
 * parts, attaches two vulcans as child platforms and starts the descent; from then on, modifiers
 * and timers that carry an id report back to onAction, which starts the next step. Two events come
 * from outside that chain: onPartDeath raises "activate-vulcan" when "homing-bad" dies, and
 * process raises "checking-enemy-in-screen" once both arms and both vulcan guns are gone.
 * mSkyCheck joins the two lines: process sets it once, which ends the plasmer loop and begins the
 * closing sequence.
 */
#include "enemy/bosshangar.h"

#include "enemy/bossparts.h"
#include "enemy/bossstages.h"
#include "enemy/enemydescription.h"
#include "enemy/mitehangar.h"
#include "enemy/part/abstractpart.h"
#include "enemy/part/gunplatform.h"
#include "enemy/parthits.h"
#include "enemy/plasmer.h"
#include "enemy/shiplaunch.h"
#include "game.h"
#include "helper/enemycreator.h"
#include "helper/stream.h"
#include "level/emptysky.h"
#include "levelworld.h"
#include "log.h"
#include "modifier/alphalimitmodifier.h"
#include "modifier/alphamodifier.h"
#include "modifier/movemodifier.h"
#include "modifier/repeatsequencemodifier.h"
#include "modifier/rotationmodifier.h"
#include "modifier/scalemodifier.h"
#include "modifier/timermodifier.h"
#include "objectfactory.h"
#include "platform/platformsteps.h"
#include "platform/platformvulcan.h"
#include "hge/hgesprite.h"

#include <hge.h>

#include <memory>

namespace {

constexpr float kWidth = 1024.0f;
constexpr float kHeight = 390.0f;
constexpr float kSpeed = 85.0f;
// From the starting centre at y = -195 this ends at 192, so the 390 px tall ship rests with its
// top edge 3 px above the screen. At 85 px a second the way down takes about 4.6 s.
constexpr float kDescent = 387.0f;
// Below every height the hangar carries its vulcans: they stay shut.
constexpr float kVulcansClosed = 500.0f;
// "activate-vulcan" writes this over kVulcansClosed in both platforms.
constexpr float kVulcansOpen = 10.0f;
// The ship's vulcans are armoured far beyond the ground installation's.
constexpr float kVulcanHealth = 500.0f;
// White with zero alpha: the colour channels stay full, so raising the alpha alone brings an image
// in without a tint.
constexpr DWORD kTransparent = 0x00FFFFFF;
constexpr float kSkyCheckPause = 0.5f;
constexpr float kPlasmerX = 559.0f;
constexpr float kPlasmerY = 255.0f;
constexpr float kPlasmerSpeed = 150.0f;

const char* const kBoxes[] = {"box1", "box2", "box3", "box4"};
// Base names: signalOn and signalOff also look for a blinking twin with "b" added, such as
// "signalling1b".
const char* const kSignals[] = {"signalling1", "signalling2", "signalling3", "signalling4"};

// What a lost part shows and what it starts.
struct PartDeath
{
    const char* part;
    const char* shows;
    // The event handed to onAction, or null when the loss starts nothing.
    const char* raises;
};

// The homing gun takes two rows: the death of "homing" shows "homing-bad", whose own death then
// matches the next row, shows "homing-dead" and opens the vulcans.
constexpr PartDeath kPartDeaths[] = {
    {"manipulator-left", "manipulator-left-dead", nullptr},
    {"manipulator-right", "manipulator-right-dead", nullptr},
    {"homing", "homing-bad", nullptr},
    {"homing-bad", "homing-dead", "activate-vulcan"},
    {"box1", "box1-dead", nullptr},
    {"box2", "box2-dead", nullptr},
    {"box3", "box3-dead", nullptr},
    {"box4", "box4-dead", nullptr},
};

// Headings are in degrees with y growing downward: 0 is right, 90 down, 180 left, 270 up. The
// listener is set only together with an id, so a move without one ends without raising an event.
MoveModifier* move(AbstractEntity* target, float speed, float heading, float distance, const char* id = nullptr,
                   AppearanceListener* listener = nullptr)
{
    auto* step = new MoveModifier(target, speed, heading, distance);
    if (id) {
        step->setId(id);
        step->setListener(listener);
    }
    return step;
}

// Ten degrees out, 20 px one way, ten degrees back, 20 px back, for ever.
RepeatSequenceModifier* swing(AbstractPart* arm, float firstHeading)
{
    auto* cycle = new RepeatSequenceModifier();
    cycle->addModifier(new RotationModifier(arm, 10.0f, 1.0f, -1));
    cycle->addModifier(move(arm, 30.0f, firstHeading, 20.0f));
    cycle->addModifier(new RotationModifier(arm, 10.0f, 1.0f, 1));
    // The way back must be the exact opposite or the arm would creep a little each cycle; this
    // choice gives that for first headings of 90 and 270 only. A cycle is two 1 s turns and two
    // moves of 20 / 30 = 0.67 s, about 3.3 s.
    cycle->addModifier(move(arm, 30.0f, firstHeading == 90.0f ? 270.0f : 90.0f, 20.0f));
    return cycle;
}

float productionPause()
{
    return BossParts::byDifficulty(0.1f, 0.45f, 0.9f);
}

// Both vulcans are built alike; the caller takes ownership and passes it on to a PlatformChild.
std::unique_ptr<PlatformVulcan> buildVulcan(float x, float y)
{
    std::unique_ptr<PlatformVulcan> vulcan =
        PlatformSteps::buildChildAs<PlatformVulcan>(BossHangar::kVulcanFile, x, y, kSpeed, "PlatformVulcan");
    vulcan->mOpenHeight = kVulcansClosed;
    vulcan->setNuclearPartTest(false);
    return vulcan;
}

}  // namespace

BossHangar::BossHangar() = default;

BossHangar::~BossHangar() = default;

void BossHangar::init(const EnemyDescription& description)
{
    // As with Cargo, negative health stands for having no shell: damage goes to the parts and the
    // vulcans, not to the ship as a whole.
    mMaxHealth = -1.0f;
    mHealth = -1.0f;
    setSpeed(description.mSpeed);
    EnemyCreator::loadParts(this, kPartsFile);
    // Replaces the description's speed, which is in force only while the parts load.
    setSpeed(kSpeed);
    mWidth = kWidth;
    mHeight = kHeight;
    // Just above the screen: centred across 1024 px, with the bottom edge at y = 0.
    setPosition(kWidth / 2.0f, -kHeight / 2.0f);
    mRadius = 1.0f;
    addModifier(move(this, kSpeed, 90.0f, kDescent, "arrived", this));
    // Kept so that process need not search by name every frame. partRemoved clears an entry when
    // its part goes, and an arm that was not found is null from the start and counts as lost.
    mArms = {findPart("manipulator-left"), findPart("manipulator-right")};

    std::unique_ptr<PlatformVulcan> right = buildVulcan(originX() + kRightVulcanX, originY() + kVulcanY);
    // The plain pointer is taken before the move, because mRight owns the platform afterwards and
    // the local is empty.
    mRightVulcan = right.get();
    mRight.set(std::move(right), kRightVulcanX, kVulcanY);
    std::unique_ptr<PlatformVulcan> left = buildVulcan(originX() + kLeftVulcanX, originY() + kVulcanY);
    mLeftVulcan = left.get();
    mLeft.set(std::move(left), kLeftVulcanX, kVulcanY);
    // Has to come last: it needs the loaded parts and both vulcan pointers.
    setupParts();
}

// Puts the parts into their state for the descent: guns held still and silent, and the plasmer and
// the mite ready for the script to grow them later.
void BossHangar::setupParts()
{
    for (const char* name : {"homing", "homing-bad"}) {
        AbstractPart* gun = findPart(name);
        if (!gun)
            continue;
        if (auto* turning = dynamic_cast<GunPlatform*>(gun))
            turning->mTurnSpeed = 0.0f;
        BossParts::turnTo(*gun, 0.0f);
        gun->mRotateWeapon = false;
        // Holds fire during the descent; "arrived" lifts this.
        gun->mMayFire = false;
    }
    if (AbstractPart* plasmer = findPart("plasmer")) {
        BossParts::turnTo(*plasmer, 90.0f);
        // Zero alpha and zero scale are the starting point of the growth in "open-door2-end";
        // launchPlasmer restores the same state after each launch.
        if (hgeSprite* image = BossParts::imageOf(plasmer))
            image->SetColor(kTransparent);
        plasmer->setScale(0.0f);
    }
    for (PlatformVulcan* vulcan : {mRightVulcan, mLeftVulcan}) {
        if (AbstractPart* gun = vulcan ? vulcan->findPart("vulcan") : nullptr)
            gun->mHealth = kVulcanHealth;
    }
    if (AbstractPart* mite = findPart("mite-body"))
        mite->setScale(0.2f);
}

// ------------------------------------------------------------- frame steps

void BossHangar::update(float dt)
{
    updateCommon(dt);
    updateEntities(dt);
    // The ship goes first, so the vulcans are given its origin as it stands after this frame's
    // update.
    mRight.update(originX(), originY(), dt);
    mLeft.update(originX(), originY(), dt);
}

void BossHangar::render()
{
    renderCommon();
    renderEntities();
    // Drawn after the ship's own parts, so the vulcans lie on top of them.
    mRight.render();
    mLeft.render();
}

void BossHangar::process()
{
    // Built once and shared by every call. With stopPath off, this rule differs from the default
    // only in that one setting.
    static const PartDeathRule rule = [] {
        PartDeathRule walk;
        walk.stopPath = false;
        return walk;
    }();
    processParts(rule, this);
    processEntities();
    mRight.process();
    mLeft.process();
    // mSkyCheck makes this a one-time step. Until then a single surviving arm or vulcan gun is
    // enough to keep production going; the homing gun and the boxes do not count.
    if (mSkyCheck || mArms[0] || mArms[1] || mRightGun.present(mRight) || mLeftGun.present(mLeft))
        return;
    // Set before the event is raised, so that from here on "open-door2-end" starts no further
    // plasmer.
    mSkyCheck = true;
    LOG_INFO("hangar ship: production stopped at " << BossStages::missionSeconds() << " s");
    onAction("checking-enemy-in-screen");
}

// Drops the stored pointer to an arm that is being removed, so process never looks at a part that
// no longer exists and can count the arm as gone.
void BossHangar::partRemoved(const AbstractPart& part)
{
    for (AbstractPart*& arm : mArms) {
        if (arm == &part)
            arm = nullptr;
    }
}

// Called back from processParts. The part's name is looked up in kPartDeaths and the first match
// ends the search; a part without a row changes nothing here.
void BossHangar::onPartDeath(AbstractPart& part)
{
    for (const PartDeath& death : kPartDeaths) {
        if (part.mName != death.part)
            continue;
        BossParts::show(*this, death.shows);
        if (death.raises)
            onAction(death.raises);
        return;
    }
}

// -------------------------------------------------------------------- hits

void BossHangar::hitBy(AbstractWeapon* shot)
{
    // The shot is offered to both vulcans and then to the ship, with no early return between them.
    mRight.hitBy(shot);
    mLeft.hitBy(shot);
    PartHits::hitCarrier(*this, *shot, false);
}

std::string BossHangar::findNearestTarget(PathPoint& point)
{
    std::string name = CompositeEnemy::findNearestTarget(point);
    // The ship's own parts come first. The right vulcan is asked only when they give no name, and
    // the left only when the right gives none either; an empty result means no target.
    if (name.empty())
        name = BossParts::childTarget(mRight, "vulcan", point);
    if (name.empty())
        name = BossParts::childTarget(mLeft, "vulcan", point);
    return name;
}

// ------------------------------------------------------------------ script

void BossHangar::signalOn(const std::string& name)
{
    if (AbstractPart* light = findPart(name)) {
        BossParts::fade(*light, 100.0f, 1);
        BossParts::spin(*light, 300.0f, 1);
        light->mVisible = true;
    }
    AbstractPart* blink = findPart(name + "b");
    if (!blink)
        return;
    BossParts::fade(*blink, 100.0f, 1);
    BossParts::spin(*blink, 300.0f, 1);
    blink->mVisible = true;
    hgeSprite* image = BossParts::imageOf(blink);
    if (!image)
        return;
    auto* cycle = new RepeatSequenceModifier();
    // The name is what signalOff uses to find and remove this pulse.
    cycle->setTypeName("RepeatSequenceModifier");
    cycle->addModifier(new AlphaLimitModifier(1, image, 600.0f, 0.0f, 255.0f));
    cycle->addModifier(new AlphaLimitModifier(-1, image, 600.0f, 0.0f, 255.0f));
    blink->addModifier(cycle);
}

void BossHangar::signalOff(const std::string& name)
{
    if (AbstractPart* light = findPart(name)) {
        // The fade-in has to go first, or it could work against the fade-out added next. The spin
        // is left running.
        light->removeModifierByName("alphamodifier");
        BossParts::fade(*light, 400.0f, -1);
    }
    if (AbstractPart* blink = findPart(name + "b")) {
        blink->removeModifierByName("RepeatSequenceModifier");
        BossParts::fade(*blink, 400.0f, -1);
    }
}

// The boss's script. Events arrive from modifiers and timers under their ids, and also by direct
// calls from process, onPartDeath and this method itself, so an id given to a modifier must match
// a branch here exactly. An unknown name does nothing.
void BossHangar::onAction(const std::string& name)
{
    if (name == "arrived") {
        for (const char* part : {"manipulator-right", "manipulator-left", "homing", "homing-bad"}) {
            // Until the ship is in place these parts take no damage. "homing-bad" is prepared
            // together with "homing" because it takes over later without a further event.
            if (AbstractPart* found = findPart(part))
                found->mCanDamage = true;
        }
        for (const char* part : {"homing", "homing-bad"}) {
            if (AbstractPart* found = findPart(part))
                found->mMayFire = true;
        }
        for (const char* box : kBoxes) {
            if (AbstractPart* found = findPart(box))
                found->mCanDamage = true;
        }
        if (AbstractPart* arm = findPart("manipulator-left"))
            arm->addModifier(swing(arm, 270.0f));
        if (AbstractPart* arm = findPart("manipulator-right"))
            arm->addModifier(swing(arm, 90.0f));
    } else if (name == "activate-vulcan") {
        LOG_INFO("hangar ship: vulcans open at " << BossStages::missionSeconds() << " s");
        mRightVulcan->mOpenHeight = kVulcansOpen;
        mLeftVulcan->mOpenHeight = kVulcansOpen;
        if (AbstractPart* door = findPart("door-up2"))
            door->addModifier(move(door, 50.0f, 270.0f, 79.0f, "open-door2-end", this));
    } else if (name == "open-door2-end") {
        // Start of the production loop: the plasmer part grows, "scale" launches a real Plasmer,
        // and after a pause the timer raises this event again. It stops once mSkyCheck is set.
        AbstractPart* plasmer = findPart("plasmer");
        if (!plasmer || mSkyCheck)
            return;
        plasmer->mVisible = true;
        BossParts::fade(*plasmer, 200.0f, 1);
        auto* grow = new ScaleModifier(1, plasmer, 0.9f, 0.0f, 1.0f);
        grow->setId("scale");
        grow->setListener(this);
        plasmer->addModifier(grow);
    } else if (name == "scale") {
        // A plasmer already growing when the sky check begins still reaches this point and is
        // launched as the last one.
        launchPlasmer();
    } else if (name == "checking-enemy-in-screen") {
        if (EmptySky::isClear(this)) {
            Stream::instance()->playEffect("bh-start-signalling");
            onAction("start-signalling");
        } else {
            // Asks again every half second until nothing else is left in the sky.
            addModifier(new TimerModifier("checking-enemy-in-screen", this, kSkyCheckPause));
        }
    } else if (name == "start-signalling") {
        for (const char* light : kSignals)
            signalOn(light);
        addModifier(new TimerModifier("start-open-door", this, 4.0f));
    } else if (name == "start-open-door") {
        Stream::instance()->playEffect("bh-start-open-door");
        if (AbstractPart* door = findPart("door-left"))
            door->addModifier(move(door, 30.0f, 180.0f, 130.0f, "show-mite", this));
        for (const char* up : {"door-up1", "door-up2"}) {
            if (AbstractPart* door = findPart(up))
                door->addModifier(move(door, 30.0f, 270.0f, 130.0f));
        }
        if (AbstractPart* door = findPart("door-right"))
            door->addModifier(move(door, 30.0f, 0.0f, 130.0f));
    } else if (name == "show-mite") {
        AbstractPart* mite = findPart("mite-body");
        if (!mite)
            return;
        if (hgeSprite* image = BossParts::imageOf(mite)) {
            // First a faint image, alpha 0 to 60, at the small size; its end raises "start-scale",
            // which takes alpha on from 60 to 255 while the body grows.
            auto* alpha = new AlphaLimitModifier(1, image, 80.0f, 0.0f, 60.0f);
            alpha->setId("start-scale");
            alpha->setListener(this);
            mite->addModifier(alpha);
        }
        mite->mVisible = true;
    } else if (name == "start-scale") {
        AbstractPart* mite = findPart("mite-body");
        if (!mite)
            return;
        if (hgeSprite* image = BossParts::imageOf(mite))
            mite->addModifier(new AlphaLimitModifier(1, image, 120.0f, 60.0f, 255.0f));
        auto* grow = new ScaleModifier(1, mite, 0.1f, 0.2f, 1.0f);
        // The growth alone carries an id, so the carrier is released at full size, whatever the
        // fade is doing.
        grow->setId("show-mite-end");
        grow->setListener(this);
        mite->addModifier(grow);
    } else if (name == "show-mite-end") {
        for (const char* light : kSignals)
            signalOff(light);
        if (!hasPart("mite-body"))
            return;
        // The carrier is placed where the body part stands, and the part is hidden only
        // afterwards, so the one replaces the other on the spot.
        releaseCarrier();
        BossParts::show(*this, "mite-body", false);
        addModifier(new TimerModifier("hide-hangar", this, 4.0f));
    } else if (name == "hide-hangar") {
        // A distance of -1 sets no end: the ship keeps rising at 20 px a second.
        addModifier(new MoveModifier(this, 20.0f, 270.0f, -1.0f));
    }
}

// Replaces the grown "plasmer" part with a real enemy, then resets the part for the next round.
// The new Plasmer is given the ship's own explosion and shot lists before init.
void BossHangar::launchPlasmer()
{
    auto plasmer = std::make_shared<Plasmer>();
    plasmer->mExplosions = mExplosions;
    plasmer->mEnemyShots = mEnemyShots;
    plasmer->mExtraPlayerShots = mExtraPlayerShots;
    EnemyDescription description;
    description.mName = kPlasmerFile;
    plasmer->init(description);
    if (AbstractPart* body = plasmer->findPart("plasmer"))
        BossParts::turnTo(*body, 90.0f);
    ShipLaunch::Record record;
    record.speed = kPlasmerSpeed;
    record.endEvent = "start-move-from-factory";
    ShipLaunch::launch(*plasmer, kPlasmerX, kPlasmerY, record);
    // The child list shares ownership, so the plasmer outlives this call.
    mChildren.push_back(plasmer);
    mChildrenFirst = false;

    AbstractPart* door = findPart("plasmer");
    if (!door)
        return;
    if (hgeSprite* image = BossParts::imageOf(door))
        image->SetColor(kTransparent);
    door->setScale(0.0f);
    if (mSkyCheck)
        door->mVisible = false;
    else
        addModifier(new TimerModifier("open-door2-end", this, productionPause()));
}

// Needs the "mite-body" part to exist, since its position is read without a check; "show-mite-end"
// makes sure of that before calling.
void BossHangar::releaseCarrier()
{
    const AbstractPart* body = findPart("mite-body");
    const ObjectFactory::MakeEnemy make = ObjectFactory::instance()->findEnemy(MiteHangar::kType);
    if (!make)
        LOG_FATAL("No enemy type \"mite-hangar\" for the hangar's carrier");
    std::shared_ptr<AbstractEnemy> carrier(make());
    carrier->setPosition(body->mX, body->mY);
    carrier->mExplosions = mExplosions;
    carrier->mEnemyShots = mEnemyShots;
    carrier->mExtraPlayerShots = mExtraPlayerShots;
    carrier->init(EnemyDescription());
    // Set again so that the body's position stands even if init places the enemy itself, as the
    // hangar's own init does.
    carrier->setPosition(body->mX, body->mY);
    mChildren.push_back(carrier);
    LOG_INFO("hangar ship: carrier released at " << BossStages::missionSeconds() << " s");
}

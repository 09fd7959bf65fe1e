/*
 * Drives a large turning machine from assembly to collapse, mostly by hanging modifiers on its
 * parts and taking their named events back in onAction. The init event has to come first, because
 * it makes the weapon copy and the support. update then scrolls the wheel to its stand line and
 * starts the plunging and the first shot, and each shot sets the timer for the next. The count of
 * destroyed parts ties the rest together: at twelve it ends the firing and the regular wave
 * extensions and starts the collapse, whose last event sets mDead.
 */
#include "platform/gearwheel.h"

#include "cursor.h"
#include "enemy/enemydescription.h"
#include "enemy/part/abstractpart.h"
#include "enemy/part/partsprite.h"
#include "entity/entity.h"
#include "game.h"
#include "helper/stream.h"
#include "helper/utilsgeometry.h"
#include "helper/weaponcreator.h"
#include "hge/hgesprite.h"
#include "levelworld.h"
#include "log.h"
#include "modifier/alphalimitmodifier.h"
#include "modifier/alphamodifier.h"
#include "modifier/ellipsemodifier.h"
#include "modifier/followedbypoints.h"
#include "modifier/movemodifier.h"
#include "modifier/repeatsequencemodifier.h"
#include "modifier/rotationlimitmodifier.h"
#include "modifier/rotationmodifier.h"
#include "modifier/sequencemodifier.h"
#include "modifier/timermodifier.h"
#include "platform/platformsteps.h"
#include "platform/platformtank.h"
#include "resourcemanager.h"
#include "weapon/abstractweapon.h"
#include "weapon/shotrequest.h"
#include "weapondescription.h"

#include <string>

namespace {

constexpr float kSize = 512.0f;
constexpr float kTurnSpeed = 40.0f;
constexpr float kGearSpeed = 80.0f;
constexpr float kAimReach = 240.0f;
constexpr float kTargetRange = 2000.0f;
constexpr float kStoneWaveRunOut = 1.0f;

// Every part by polygon, the shot turned back with the part about the
// centre; a nuclear ring is tested like any shot; wreck-leaving parts lose
// health only below y 55 or once the wheel is on screen.
const PlatformHitRule kHit = [] {
    PlatformHitRule rule;
    rule.testActive = false;
    rule.askPart = PlatformHitRule::AskPart::NotNuclear;
    rule.shape = PlatformHitRule::Shape::PolygonForAll;
    rule.wreckLine = 55.0f;
    rule.polygonSound = PlatformHitRule::Sound::WhenSurvives;
    rule.damageNeedsSpentShot = false;
    rule.damageExplosion = false;
    rule.turnShotAboutCentre = true;
    return rule;
}();

// The wrecks over the parts, the support over everything.
const PlatformRenderRule kRender = [] {
    using Layer = PlatformRenderRule::Layer;
    PlatformRenderRule rule;
    rule.testVisible = false;
    // Layer::Own is drawn by renderOwnLayer, so its place after the parts and decorations is what
    // puts the support on top.
    rule.order = {Layer::Sprite, Layer::Animations, Layer::Effects, Layer::Parts, Layer::Decorations, Layer::Own,
                  Layer::End};
    return rule;
}();

void spin(AbstractPart* part, float speed, int direction)
{
    if (part)
        part->addModifier(new RotationModifier(part, speed, -1.0f, direction));
}

}  // namespace

GearWheel::GearWheel()
{
    setRules(&kHit, &PlatformRules::kTurningMachineProcess, &kRender);
}

GearWheel::~GearWheel()
{
    mSupport.reset();
    // Its shots die with it.
    LevelWorld* world = LevelWorld::instance();
    // The predicate frees each shot it matches and then returns true, so std::erase_if only drops
    // a pointer that is already dead. Shots are matched by class name, not by the wheel that fired
    // them.
    const auto ownShot = [](AbstractWeapon* shot) {
        if (shot->getClassName() != "GearWheelWeapon")
            return false;
        delete shot;
        return true;
    };
    if (world->mEnemyShots)
        std::erase_if(*world->mEnemyShots, ownShot);
    std::erase_if(world->mPendingEnemyShots, ownShot);
}

void GearWheel::onAction(const std::string& name)
{
    if (name == "init") {
        assemble();
    } else if (name == "fire") {
        // Once twelve parts are gone a timer still running ends here without a launch. As
        // launchShot sets the next timer, this also ends the chain of shots.
        if (mDestroyedParts < kPartsToBreak)
            launchShot(mHge->Random_Float(45.0f, 320.0f));
    } else if (name == "end-move") {
        LevelWorld* world = LevelWorld::instance();
        // Tanks may stand in either list, and a list that is null is skipped.
        for (PlatformList* list : {world->mPlatforms, world->mSpawnedPlatforms}) {
            if (!list)
                continue;
            for (AbstractPlatform* platform : *list) {
                if (dynamic_cast<PlatformTank*>(platform))
                    platform->onAction("explode-hangar");
            }
        }
    } else if (name == "destroy") {
        mDead = true;
    }
}

void GearWheel::assemble()
{
    const WeaponDescription* weapon = ResourceManager::instance()->getWeapon("gear-wheel");
    if (!weapon)
        LOG_FATAL("Can not find weapon name gear-wheel (" << mFileName << ")");
    // launchShot writes to mBarrels[1].front() without a test, so a weapon lacking that barrel has
    // to be caught here.
    const auto centre = weapon->mBarrels.find(1);
    if (centre == weapon->mBarrels.end() || centre->second.empty())
        LOG_FATAL("The weapon gear-wheel of " << mFileName << " has no centre barrel");
    mWeapon = std::make_unique<WeaponDescription>(*weapon);

    spin(findPart("emitter1"), kTurnSpeed, 1);
    for (int k = 2; k <= kPartsToBreak; ++k) {
        AbstractPart* emitter = findPart("emitter" + std::to_string(k));
        if (!emitter)
            continue;
        spin(emitter, kTurnSpeed, 1);
        // Spreads the emitters 30 degrees apart: emitter2 gets 30, emitter3 gets 60 and emitter12
        // gets 330, while emitter1 keeps the angle it has. The radian copy must be set along with
        // the degrees.
        emitter->mAngle = 30.0f * static_cast<float>(k - 1);
        emitter->mAngleRad = Utils::toRadians(emitter->mAngle);
    }
    if (auto* glow = dynamic_cast<PartSprite*>(findPart("glow-bright"))) {
        // The two steps share the limits 10 and 140 and differ in direction, so the glow dims and
        // brightens by turns for as long as the sequence repeats.
        auto* pulse = new RepeatSequenceModifier();
        pulse->addModifier(new AlphaLimitModifier(-1, glow->getSprite(), 200.0f, 10.0f, 140.0f));
        pulse->addModifier(new AlphaLimitModifier(1, glow->getSprite(), 200.0f, 10.0f, 140.0f));
        glow->addModifier(pulse);
        spin(glow, kTurnSpeed, 1);
    }
    // The parent gear turns against its three children and at half their speed, 40 against 80.
    spin(findPart("gw-gear-parent"), kTurnSpeed, -1);
    for (const char* gear : {"gw-gear-child", "gw-gear-child2", "gw-gear-child3"})
        spin(findPart(gear), kGearSpeed, 1);
    // The shot's origin and the far-above limits are worked out from this size; the muzzle, for
    // one, lies at mX + 256, mY + 256.
    mWidth = kSize;
    mHeight = kSize;

    mSupport = std::make_unique<Entity>();
    // This position is relative to the wheel; update supplies the wheel's own place as the offset.
    mSupport->setPosition(kSize / 2.0f, kSize / 2.0f);
    mSupport->setSprite(ResourceManager::instance()->getSprite("gw-support", true, true));
    mSupport->getSprite()->SetHotSpot(124.0f, 116.0f);
    auto* sway = new RepeatSequenceModifier();
    // One swing each way: the count of 1 lets a swing end so that the sequence can pass to the
    // opposite one.
    for (const int direction : {1, -1}) {
        auto* swing = new RotationLimitModifier(mSupport.get(), 3.0f, 3.0f);
        swing->setDirection(direction);
        swing->setSwingCount(1);
        sway->addModifier(swing);
    }
    mSupport->addModifier(sway);
}

void GearWheel::update(float dt)
{
    // The update that crosses the line only scrolls, and the next one starts the motion. mWaiting
    // keeps startMotion to a single run, even if the wheel's later movement takes it above the
    // line again.
    if (mY < kStandLine)
        moveBySpeed(dt);
    else if (mWaiting) {
        mWaiting = false;
        startMotion();
    }
    // This test stands after the scrolling on purpose: if it came first, a wheel far above the
    // screen would stay there and not arrive.
    if (mY < -(mHeight + kFarAboveMargin))
        return;
    updateInPlace(dt, hasHeadPart());
    updateModifiers(dt);
    if (mSupport) {
        // Taken after updateModifiers, which can move the wheel, so that the support doesn't trail
        // it by a frame.
        mSupport->mOffsetX = mX;
        mSupport->mOffsetY = mY;
        mSupport->update(dt);
    }
}

void GearWheel::startMotion()
{
    addModifier(new EllipseModifier(this, 25.0f, 10.0f, 90.0f));
    auto* plunge = new RepeatSequenceModifier();
    // breakApart finds the plunge by this name to stop it, so the two strings must stay the same.
    plunge->setTypeName("repeatmodifier");
    // One round is 4 s of waiting, 1 s down (300 px at 300 px/s), 1 s of rest and 1 s back up, 7 s
    // in all. The two moves cancel out, so the wheel doesn't drift from round to round.
    plunge->addModifier(new TimerModifier(4.0f));
    plunge->addModifier(new MoveModifier(this, 300.0f, 90.0f, 300.0f));
    plunge->addModifier(new TimerModifier(1.0f));
    plunge->addModifier(new MoveModifier(this, 300.0f, 270.0f, 300.0f));
    addModifier(plunge);
    launchShot(90.0f);
}

void GearWheel::launchShot(float angle)
{
    if (!mWeapon)
        return;
    // The barrel must be turned before createEnemyShots is given the description; the request's
    // own angle stays 0.
    mWeapon->mBarrels[1].front().mAngle = angle;
    ShotRequest request;
    request.mDescription = mWeapon.get();
    request.mRotate = true;
    request.mOffsetX = mWidth / 2.0f;
    request.mOffsetY = mHeight / 2.0f;
    request.mX = mX + mWidth / 2.0f;
    request.mY = mY + mHeight / 2.0f;
    request.mAngle = 0.0f;
    addShotsToLevel(WeaponCreator::createEnemyShots(request));
    const float d = Game::instance()->mDifficulty;
    // Difficulty 1, fractions cut off, waits 0.25 s; above that the wait grows with the number:
    // 0.3 s at 2, 0.375 s at 5 and 0.5 s at 10.
    const float wait = static_cast<int>(d) == 1 ? 0.25f : 0.25f + 0.25f * d / 10.0f;
    addModifier(new TimerModifier("fire", this, wait));
}

void GearWheel::process()
{
    if (mY < -(mHeight + 150.0f))
        return;
    processModifiers();
    AbstractPlatform::process();
    if (mSupport)
        mSupport->process();
    // Repeated on each pass while the wheel is whole enough to fight; after the twelfth part only
    // the single extension from breakApart remains.
    if (mDestroyedParts < kPartsToBreak)
        prolongStoneWaves(3.0f, false);
    // The flag limits the switch to the first pass in the Entering state, so the music isn't
    // started over every frame.
    if (!mMusicStarted && mScreenState == Entering) {
        mMusicStarted = true;
        PlatformSteps::switchMusic(getMusic());
    }
}

void GearWheel::render()
{
    if (mY >= -(mHeight + kFarAboveMargin))
        AbstractPlatform::render();
}

void GearWheel::renderOwnLayer()
{
    if (mSupport)
        mSupport->render();
}

bool GearWheel::isGone()
{
    return PlatformSteps::isGoneByOwnFlag(*this);
}

void GearWheel::afterPartDestroyed(PlatformPartRecord& record, bool exploded)
{
    // Whatever part is destroyed counts, emitter or not, since the record isn't looked at. The
    // twelfth leads through dimGlows to breakApart.
    ++mDestroyedParts;
    if (mDestroyedParts >= kPartsToBreak)
        dimGlows();
}

void GearWheel::prolongStoneWaves(float seconds, bool force)
{
    PlatformSteps::prolongWaves(mStoneWaves, seconds, kStoneWaveRunOut, force);
}

void GearWheel::dimGlows()
{
    LOG_INFO("gear-wheel broken: " << mDestroyedParts << " parts destroyed");
    for (const char* name : {"glow-bright", "glow"}) {
        auto* glow = dynamic_cast<PartSprite*>(findPart(name));
        if (!glow)
            continue;
        // The endless pulse set up in assemble would work against the fade, so it has to go first;
        // the bright glow's spin goes with it.
        glow->removeAllModifiers();
        if (hgeSprite* sprite = glow->getSprite()) {
            // Opaque white gives both glows the same start; from alpha 255 at 300 steps per second
            // the fade takes 0.85 s.
            sprite->SetColor(0xFFFFFFFF);
            glow->addModifier(new AlphaModifier(sprite, 300.0f, -1, true));
        }
    }
    breakApart();
}

void GearWheel::breakApart()
{
    // Without this the wheel would keep plunging while its pieces fly off.
    removeModifierByName("repeatmodifier");
    if (AbstractPart* fly = findPart("fly"))
        fly->mVisible = false;
    // Each wreck leaves along the angle it already has, at a random speed, so the wrecks don't
    // move as one block.
    for (const PlatformDecoration& decoration : getDecorations()) {
        if (Entity* wreck = decoration.mEntity.get())
            wreck->addModifier(new MoveModifier(wreck, mHge->Random_Float(350.0f, 600.0f), wreck->mAngle, -1.0f));
    }
    const std::pair<const char*, float> gears[] = {
        {"gw-gear-parent", 90.0f}, {"gw-gear-child", 170.0f}, {"gw-gear-child2", 40.0f}, {"gw-gear-child3", 230.0f}};
    for (const auto& [name, angle] : gears) {
        if (AbstractPart* gear = findPart(name))
            gear->addModifier(new MoveModifier(gear, mHge->Random_Float(350.0f, 600.0f), angle, -1.0f));
    }
    // The support and the back get the same speed and angle, so they drift off side by side.
    if (mSupport)
        mSupport->addModifier(new MoveModifier(mSupport.get(), 120.0f, 0.0f, -1.0f));
    if (AbstractPart* back = findPart("gw-back"))
        back->addModifier(new MoveModifier(back, 120.0f, 0.0f, -1.0f));
    if (AbstractPart* ring = findPart("gw-ring")) {
        ring->setSpeed(150.0f);
        // The order matters: end-move reaches the tanks when the ring arrives at its goal, and
        // destroy follows only after the second leg, 1000 px at 200 px/s or about 5 s later. The
        // wheel must live until then, as it is the listener for both.
        auto* flight = new SequenceModifier();
        auto* toGoal = new FollowedByPoints({PathPoint{125.0f, -50.0f}}, ring);
        toGoal->setListener(this);
        toGoal->setId("end-move");
        auto* away = new MoveModifier(ring, 200.0f, 135.0f, 1000.0f);
        away->setListener(this);
        away->setId("destroy");
        flight->addModifier(toGoal);
        flight->addModifier(away);
        ring->addModifier(flight);
    }
    prolongStoneWaves(20.0f, true);
}

const std::vector<AbstractPart*>& GearWheel::emitters()
{
    // The list holds plain pointers to parts owned by the records, so it has to be rebuilt after a
    // removal before anyone reads it. The starting value of -1 makes the first call fill it.
    if (mEmittersFoundAt != getPartRemovals()) {
        mEmittersFoundAt = getPartRemovals();
        mEmitters.clear();
        for (const auto& record : getParts()) {
            if (record->mPart->mName.find("emitter") != std::string::npos)
                mEmitters.push_back(record->mPart.get());
        }
    }
    return mEmitters;
}

AbstractPart* GearWheel::findNearestTarget(float* point)
{
    float aimX = 0.0f;
    float aimY = 0.0f;
    Cursor::instance()->getUserCenter(aimX, aimY);
    // Only an emitter closer than 2000 px to the cursor's point can win, and on a tie the earlier
    // one stays. With no winner, point is left unwritten.
    float best = kTargetRange;
    AbstractPart* nearest = nullptr;
    for (AbstractPart* part : emitters()) {
        if (!isShootableTarget(*part))
            continue;
        const PathPoint centre = part->getCenter();
        const float d = Utils::distance(centre.x, centre.y, aimX, aimY);
        if (d < best) {
            best = d;
            nearest = part;
        }
    }
    if (!nearest)
        return nullptr;
    // Along the emitter, 240 px out from its origin.
    const PathPoint origin{mX + nearest->mX, mY + nearest->mY};
    // The distance was measured to the emitter's centre, but the point handed back lies further
    // along it: at angle 0 it is (origin.x + 240, origin.y).
    const PathPoint aim = Utils::rotatePoint(PathPoint{origin.x + kAimReach, origin.y}, origin, nearest->mAngle);
    point[0] = aim.x;
    point[1] = aim.y;
    return nearest;
}

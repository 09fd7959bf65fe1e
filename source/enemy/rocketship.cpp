/*
 * Drives the ship as a chain of named events: modifiers raise them when they end, and onAction()
 * starts the next step. With both engines it repeats swing, flight left, swing back, volley, then
 * the same to the right, and "arrived" closes the loop. The two Flight tables hold what differs
 * between the directions. Losing the first engine breaks the chain for good: loseEngine() clears
 * the pending steps and a plain fire timer takes over. Parts are looked up by name in the script
 * and by cached pointer when drawing and testing hits.
 */
#include "enemy/rocketship.h"

#include "enemy/behaviour/ellipseway.h"
#include "enemy/behaviour/flyacrossscreen.h"
#include "enemy/enemydescription.h"
#include "enemy/hitgate.h"
#include "enemy/part/abstractpart.h"
#include "enemy/parthits.h"
#include "helper/enemycreator.h"
#include "helper/explosioncreator.h"
#include "helper/stream.h"
#include "helper/utilsgeometry.h"
#include "helper/utilslevel.h"
#include "helper/weaponcreator.h"
#include "hge/hgeanim.h"
#include "modifier/alphamodifier.h"
#include "modifier/ellipsemodifier.h"
#include "modifier/followedbyangle.h"
#include "modifier/quintoutmodifier.h"
#include "modifier/timermodifier.h"
#include "resourcemanager.h"
#include "weapon/abstractweapon.h"
#include "weapon/shotrequest.h"
#include "weapondescription.h"

#include <cmath>

namespace {

constexpr const char* kHull = "rocket-ship";
constexpr const char* kEngineRight = "rocket-engine-right";
constexpr const char* kEngineLeft = "rocket-engine-left";
constexpr const char* kPodRight = "rocket-right";
constexpr const char* kPodLeft = "rocket-left";
constexpr const char* kLaser = "rocket-ship-laser";
constexpr const char* kEngineSound = "rocket-ship-engine";

// Angle changes smaller than this leave the flame's turned point as it is.
constexpr float kAngleEpsilon = 0.00001f;
constexpr float kFlameFade = 800.0f;
constexpr float kFlightSeconds = 7.0f;
constexpr int kVolleyShots = 4;

}  // namespace

// One of the two flights: the engine whose swing starts it, its heading,
// and the events of its end.
struct RocketShip::Flight
{
    // Raised by the end of the lead engine's swing; begins the flight itself.
    const char* start;
    // Raised by the end of the other engine's smaller swing; only lights that engine's flame.
    const char* companion;
    // Raised by the timer startFlight() sets, kFlightSeconds after take-off.
    const char* prepare;
    // Raised when the left flame has faded out, in both flights.
    const char* stop;
    // Raised by the right engine's swing back, in both flights.
    const char* returned;
    // The engine that must exist for the flight to start, and for the
    // companion flame to light.
    const char* leadEngine;
    const char* companionEngine;
    // Picks the flame startFlight() lights; the companion event lights the opposite one.
    bool leadIsRight;
    float heading;
    // The swings back after the flight: left engine, then right.
    float leftDegrees, leftSpeed;
    // Must be the reverse of the swing that led into the flight, or the engine doesn't return to
    // its starting angle.
    int leftDirection;
    float rightDegrees, rightSpeed;
    int rightDirection;
    // Raised when the swings back are done, with the next step's timer.
    const char* next;
};

namespace {

// Undoes the swings of "arrived": the right engine went 90 degrees in direction 1 and comes back
// 90 in direction -1, the left went 20 in direction -1 and comes back 20 in direction 1. A change
// to the swings there has to be made here too.
const RocketShip::Flight kFlightLeft{"finish-rot-engine-right",
                                     "finish-rot-engine-left",
                                     "prepare-stop-engine",
                                     "stop-engine",
                                     "finish-return-engine-right",
                                     kEngineRight,
                                     kEngineLeft,
                                     true,
                                     180.0f,
                                     20.0f,
                                     20.0f,
                                     1,
                                     90.0f,
                                     100.0f,
                                     -1,
                                     "start-rotate-engine-right"};
// The mirrored flight, undoing the swings of "start-rotate-engine-right". Its last step is
// "arrived", which leads into the left flight again.
const RocketShip::Flight kFlightRight{"start-engine-left",
                                      "start-engine-right",
                                      "prepare-stop-engine-from-left",
                                      "stop-engine-from-left",
                                      "finish-return-engine-from-left",
                                      kEngineLeft,
                                      kEngineRight,
                                      false,
                                      0.0f,
                                      90.0f,
                                      100.0f,
                                      1,
                                      20.0f,
                                      20.0f,
                                      -1,
                                      "arrived"};

}  // namespace

// The base point stays at the unturned position, while the drawn point starts there and is later
// recalculated by renderEngine() as the engine turns.
RocketShip::EngineFlame::EngineFlame(float x, float y, bool visible)
    : pointX(x), pointY(y), baseX(x), baseY(y), visible(visible),
      animation(ResourceManager::instance()->getAnimation("engine", true))
{
    animation->SetHotSpot(31.0f, 101.0f);
    animation->Play();
}

RocketShip::EngineFlame::~EngineFlame()
{
    delete animation;
}

RocketShip::RocketShip()
    : mEngineRight(351.0f, 126.0f, false), mEngineLeft(30.0f, 127.0f, false), mEngineTop(191.0f, 8.0f, true)
{
    mMayShoot = true;
}

RocketShip::~RocketShip() = default;

void RocketShip::init(const EnemyDescription& description)
{
    mHealth = -1.0f;
    mMaxHealth = -1.0f;
    setSpeed(description.mSpeed);
    EnemyCreator::loadParts(this, kPartsFile);
    // These pointers serve render(), process() and hitBy(); partRemoved() must list each of them,
    // so a new one has to be added there as well.
    mHull = findPart(kHull);
    mEngineRightPart = findPart(kEngineRight);
    mEngineLeftPart = findPart(kEngineLeft);
    mPodRight = findPart(kPodRight);
    mPodLeft = findPart(kPodLeft);
    setPosition(700.0f, -mHeight);
    auto* entry = new QuintOutModifier(this, 90.0f, 450.0f);
    entry->setMargin(50.0f);
    // The end of the entry starts the script. The same event later closes each full cycle, so its
    // handler has to cope with both cases.
    entry->setId("arrived");
    entry->setListener(this);
    addModifier(entry);
}

// ------------------------------------------------------------- the script

void RocketShip::swing(const char* engine, float degrees, float speed, int direction, const char* event)
{
    // Without the engine there is no swing and its event is never raised, so the step waiting for
    // that event doesn't start either.
    AbstractPart* part = findPart(engine);
    if (!part)
        return;
    // On the engine's own list: the swing goes with the engine when it is
    // shot off mid-swing, instead of turning a deleted part.
    part->addRotationLimitModifier(part, speed, degrees, direction, event ? this : nullptr, event ? event : "");
}

void RocketShip::fadeFlame(EngineFlame& flame, int direction, float speed, const char* event)
{
    // The ship is passed as listener only when there is an event to report; otherwise the fade
    // ends silently.
    addAlphaModifier(flame.animation, speed, direction, event ? this : nullptr, event ? event : "");
}

void RocketShip::addLaser()
{
    // Both the flights and the laser bursts ask for the laser, so an existing one is kept and not
    // added twice.
    for (const auto& weapon : getWeapons()) {
        if (weapon->mName == kLaser)
            return;
    }
    addWeapons(kLaser);
}

void RocketShip::startFlight(const Flight& flight)
{
    // The engine may have been lost since its swing was ordered; the flight then doesn't begin.
    if (!hasPart(flight.leadEngine))
        return;
    mStages.reach(0, "rocket ship flight");
    Stream::instance()->playEffect(kEngineSound, false, true);
    EngineFlame& flame = flight.leadIsRight ? mEngineRight : mEngineLeft;
    flame.visible = true;
    fadeFlame(flame, 1, kFlameFade, nullptr);
    // Ends the hovering EllipseWay, so that the heading added next is what moves the ship.
    clearBehaviours();
    addModifier(new FollowedByAngle(this, new float(flight.heading)));
    // Runs beside the heading, not after it: the ship flies until this timer asks for the stop.
    addModifier(new TimerModifier(flight.prepare, this, kFlightSeconds));
    addLaser();
}

void RocketShip::prepareStop(const Flight& flight)
{
    if (!hasPart(kEngineLeft))
        return;
    Stream::instance()->stopSound(kEngineSound, 0.0f);
    // Only one of the two fades carries the event, so stopFlight() runs once.
    fadeFlame(mEngineLeft, -1, kFlameFade, flight.stop);
    fadeFlame(mEngineRight, -1, kFlameFade, nullptr);
    // Takes away the heading startFlight() added; the ellipse that follows keeps the ship hovering
    // while the engines turn back.
    removeModifierByName("followedbyangle");
    addBehaviour(std::make_unique<EllipseWay>(this, 15.0f, 7.0f));
    removeWeapon(kLaser);
}

void RocketShip::stopFlight(const Flight& flight)
{
    Stream::instance()->playEffect("rocket-ship-engine-rotate-back");
    // The fades have ended by now, so the flames are switched off before their engines swing and
    // are lit anew for the next flight.
    mEngineLeft.visible = false;
    mEngineRight.visible = false;
    swing(kEngineLeft, flight.leftDegrees, flight.leftSpeed, flight.leftDirection, nullptr);
    swing(kEngineRight, flight.rightDegrees, flight.rightSpeed, flight.rightDirection, flight.returned);
}

void RocketShip::onAction(const std::string& name)
{
    if (name == "arrived") {
        // True on the first arrival only, since the end of this fade hides the top engine. Later
        // cycles skip the block and only swing the engines again.
        if (mEngineTop.visible) {
            setSpeed(50.0f);
            fadeFlame(mEngineTop, -1, 500.0f, "hide-up-engine");
            addBehaviour(std::make_unique<EllipseWay>(this, 15.0f, 5.0f));
        }
        Stream::instance()->playEffect("rocket-ship-engine-rotate");
        swing(kEngineRight, 90.0f, 100.0f, 1, "finish-rot-engine-right");
        swing(kEngineLeft, 20.0f, 20.0f, -1, "finish-rot-engine-left");
    } else if (name == "hide-up-engine") {
        mEngineTop.visible = false;
    } else if (name == "start-rotate-engine-right") {
        Stream::instance()->playEffect("rocket-ship-engine-rotate");
        swing(kEngineLeft, 90.0f, 100.0f, -1, "start-engine-left");
        swing(kEngineRight, 20.0f, 20.0f, 1, "start-engine-right");
    } else if (name == "fire") {
        volleyStep();
    } else if (name == "stop-fire-laser") {
        removeWeapon(kLaser);
        // One second without the laser, then "fire" leads back to volleyStep(), which starts the
        // next burst if the pods are still gone.
        addModifier(new TimerModifier("fire", this, 1.0f));
    } else {
        // The remaining names belong to one flight or the other. A match handles the event and
        // returns, no match tries the second table, and a name found in neither is ignored.
        for (const Flight* flight : {&kFlightLeft, &kFlightRight}) {
            if (name == flight->start) {
                startFlight(*flight);
            } else if (name == flight->companion) {
                if (hasPart(flight->companionEngine)) {
                    EngineFlame& flame = flight->leadIsRight ? mEngineLeft : mEngineRight;
                    flame.visible = true;
                    fadeFlame(flame, 1, kFlameFade, nullptr);
                }
            } else if (name == flight->prepare) {
                prepareStop(*flight);
            } else if (name == flight->stop) {
                stopFlight(*flight);
            } else if (name == flight->returned) {
                // Opens fire at the end of a flight. The volley goes on through its own timers
                // while the 2 s to the next swing are running.
                volleyStep();
                addModifier(new TimerModifier(flight->next, this, 2.0f));
            } else {
                continue;
            }
            return;
        }
    }
}

void RocketShip::volleyStep()
{
    const bool right = hasPart(kPodRight);
    const bool left = hasPart(kPodLeft);
    if (!right && !left) {
        // Laser bursts, 2 s on and 1 s off. A burst already on (the flight
        // cycle's volley came during one) is not started twice: two chains
        // would run side by side from then on.
        if (findModifierById("stop-fire-laser"))
            return;
        addLaser();
        addModifier(new TimerModifier("stop-fire-laser", this, 2.0f));
        return;
    }
    Stream::instance()->playEffect("rocket-ship-turrel");
    // Each shot of a volley has its own weapon name: at mVolley 2 with both pods these are
    // "rocket-ship-turrel-right-2" and "rocket-ship-turrel-left-2". A lost pod just leaves its
    // side out.
    const std::string number = std::to_string(mVolley);
    if (right)
        fireTurret("right-" + number);
    if (left)
        fireTurret("left-" + number);
    // Four shots 0.25 s apart take 0.75 s. With an engine lost, 2 s more pass before the first
    // shot of the next volley, so volleys start 2.75 s apart.
    if (mVolley == kVolleyShots) {
        mVolley = 1;
        // With both engines the flight cycle asks for the next volley.
        if (!(hasPart(kEngineLeft) && hasPart(kEngineRight)))
            addModifier(new TimerModifier("fire", this, 2.0f));
    } else {
        ++mVolley;
        addModifier(new TimerModifier("fire", this, 0.25f));
    }
}

void RocketShip::fireTurret(const std::string& suffix)
{
    fireNamed("rocket-ship-turrel-" + suffix);
}

void RocketShip::loseEngine()
{
    // Drops the timers and the heading of the flight in progress, which would otherwise carry on a
    // cycle that needs both engines. Whatever is to last beyond this has to be added afterwards.
    removeAllModifiers();
    for (const char* engine : {kEngineLeft, kEngineRight}) {
        // The swings sit on the engines' own lists, which the call above doesn't reach. Left
        // running, one could still raise its event and start a flight.
        if (AbstractPart* part = findPart(engine))
            part->removeModifierByName("rotationlimitmodifier");
    }
    for (auto [flame, engine] : {std::pair{&mEngineRight, kEngineRight}, std::pair{&mEngineLeft, kEngineLeft}}) {
        if (!flame->visible)
            continue;
        if (hasPart(engine))
            fadeFlame(*flame, -1, kFlameFade, nullptr);
        else
            flame->visible = false;
    }
    Stream::instance()->stopSound(kEngineSound, 0.0f);
    removeWeapon(kLaser);
    // The pending fire timer went with the others, so firing has to be started again here. From
    // now on volleyStep() keeps itself going.
    addModifier(new TimerModifier("fire", this, 2.0f));
}

// ------------------------------------------------------------ part deaths

bool RocketShip::turnsPoints(AbstractPart& part)
{
    // Only the engines swing, so only they count as turned parts. onPartDeath() uses the same test
    // to recognise an engine.
    return part.mName == kEngineLeft || part.mName == kEngineRight;
}

void RocketShip::onPartDeath(AbstractPart& part)
{
    if (turnsPoints(part)) {
        // The dying engine is still in the list: both present means this is
        // the first engine lost.
        if (hasPart(kEngineLeft) && hasPart(kEngineRight)) {
            // The flights give way to new movement. The two modifiers must come after
            // loseEngine(), which would remove them again. The radius shrinks with the ship, for
            // example from 150 to 100; losing the second engine changes nothing further.
            clearBehaviours();
            loseEngine();
            addModifier(new EllipseModifier(this, 50.0f, 10.0f, 90.0f));
            addModifier(new FlyAcrossScreen(this, 1.0f, nullptr));
            mRadius /= 1.5f;
        }
        return;
    }
    if (part.mName == kPodLeft || part.mName == kPodRight) {
        const char* other = part.mName == kPodLeft ? kPodRight : kPodLeft;
        // The hull becomes damageable when the last pod dies, but hitBy() still keeps shots off it
        // while an engine remains. Both have to be satisfied before the hull loses health.
        if (!hasPart(other)) {
            if (AbstractPart* hull = findPart(kHull))
                hull->mCanDamage = true;
        }
    }
}

void RocketShip::partRemoved(const AbstractPart& part)
{
    // Runs through the whole set, so that drawing and hit tests find null and not a deleted part.
    for (AbstractPart** link : {&mHull, &mEngineRightPart, &mEngineLeftPart, &mPodRight, &mPodLeft}) {
        if (*link == &part)
            *link = nullptr;
    }
}

void RocketShip::process()
{
    // Built once and shared by all ships of this class. With the turn left to the hook,
    // turnsPoints() decides for each part.
    static const PartDeathRule rule = [] {
        PartDeathRule walk;
        walk.visibleOnly = false;
        walk.turn = PartDeathRule::Turn::ByHook;
        walk.bonus = false;
        walk.stopPath = false;
        return walk;
    }();
    processParts(rule, this);
    // Both waves are extended for as long as the hull exists, and no longer once partRemoved() has
    // cleared it.
    if (mHull) {
        Utils::extendWave(mStoneWaves, 3.0f, false);
        Utils::extendWave(mEscortWaves, 3.0f, false);
    }
}

// ------------------------------------------------------------------- fire

void RocketShip::fire(float dt, WeaponList& shots)
{
    if (!mMayShoot)
        return;
    EnemyFire::timedFrom(*this, dt, shots, originX(), originY(), this);
}

void RocketShip::onFired(const ShotRequest& request)
{
    // A request may come without a description, so that is checked before the name. Only laser
    // shots get muzzle flashes; turret shots pass through.
    if (request.mDescription && request.mDescription->mName == kLaser) {
        mStages.reach(1, "rocket ship laser");
        addMuzzleFlashes(request);
    }
}

// ----------------------------------------------------------------- frames

void RocketShip::update(float dt)
{
    updateCommon(dt);
    for (EngineFlame* flame : {&mEngineTop, &mEngineLeft, &mEngineRight}) {
        // A hidden flame stands still and goes on from the same frame when it is shown again.
        if (flame->visible)
            flame->animation->Update(dt);
    }
}

void RocketShip::renderEngine(EngineFlame& flame, const AbstractPart* part)
{
    if (!flame.visible || !part)
        return;
    // Turned from the base point each time and not from the last result, so rounding errors don't
    // add up over many swings. For example, a base of (30, 127) about an engine at (50, 127) lands
    // on (70, 127) at 180 degrees.
    if (std::fabs(part->mAngle - flame.angleSeen) >= kAngleEpsilon) {
        const PathPoint turned =
            Utils::rotatePoint(PathPoint{flame.baseX, flame.baseY, 0}, PathPoint{part->mX, part->mY, 0}, part->mAngle);
        flame.pointX = turned.x;
        flame.pointY = turned.y;
        flame.angleSeen = part->mAngle;
    }
    flame.animation->RenderEx(originX() + flame.pointX, originY() + flame.pointY,
                              Utils::toRadians(flame.angleSeen), flame.scale, 0.0f);
}

void RocketShip::render()
{
    // The flames come before the parts, so the ship covers their roots.
    renderEngine(mEngineRight, mEngineRightPart);
    renderEngine(mEngineLeft, mEngineLeftPart);
    if (mEngineTop.visible)
        mEngineTop.animation->RenderEx(originX() + 191.0f, originY() + 8.0f, 0.0f, mEngineTop.scale, 0.0f);
    renderCommon();
}

// ------------------------------------------------------------------- hits

namespace {

class RocketShipHits : public PartHits::Hook
{
public:
    RocketShipHits(CompositeEnemy& ship, const AbstractPart* shieldedHull, const AbstractPart* engineLeft,
                   const AbstractPart* engineRight)
        : mShip(ship), mShieldedHull(shieldedHull), mEngineLeft(engineLeft), mEngineRight(engineRight)
    {
    }

    // With a null hull pointer no part matches, and every part can be hit.
    bool takes(const AbstractPart& part) const override { return &part != mShieldedHull; }
    // Parts other than the engines are tested at the shot's real position. For an engine turned by
    // 90 degrees, the shot is turned by -90 about the engine's screen position, which gives the
    // same answer as turning the polygon.
    PathPoint testPoint(const AbstractPart& part, float x, float y) const override
    {
        if (&part != mEngineLeft && &part != mEngineRight)
            return PathPoint{x, y, 0};
        // The polygon is the engine's unturned outline: turn the shot back.
        return Utils::rotatePoint(PathPoint{x, y, 0}, PathPoint{part.screenX(), part.screenY(), 0}, -part.mAngle);
    }
    void onHit(AbstractPart& part, AbstractWeapon& shot) override
    {
        if (PartHits::strike(mShip, part, shot, true))
            ExplosionCreator::createDamageExplosion(shot, part.getTexture());
    }

private:
    CompositeEnemy& mShip;
    // Null while the pods and engines are all gone.
    const AbstractPart* mShieldedHull;
    const AbstractPart* mEngineLeft;
    const AbstractPart* mEngineRight;
};

}  // namespace

void RocketShip::hitBy(AbstractWeapon* shot)
{
    if (!HitGate::passes(*this, *shot, HitGate::kScale))
        return;
    // Worked out anew for each shot from the cached pointers, so the hull opens with the first
    // shot after the last pod or engine has been removed.
    const bool shielded = mPodLeft || mPodRight || mEngineLeftPart || mEngineRightPart;
    RocketShipHits hook(*this, shielded ? mHull : nullptr, mEngineLeftPart, mEngineRightPart);
    PartHits::run(*this, *shot, hook);
}

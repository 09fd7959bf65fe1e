/*
 * Drives a composite enemy by named events. Timers and wing swings report their end to onAction
 * under the name they were given, and each handler starts the next step, so the volley and the two
 * wing cycles run side by side without a common clock. The handlers add and remove weapons, and
 * fire turns those on board into shots. init loads the parts before it starts the cycles, because
 * a swing needs its part.
 */
#include "enemy/geo.h"

#include "enemy/enemyfire.h"

#include "enemy/enemymoves.h"
#include "enemy/part/abstractpart.h"
#include "enemy/behaviour/curvesimple.h"
#include "helper/enemycreator.h"
#include "helper/weaponcreator.h"
#include "modifier/rotationlimitmodifier.h"
#include "modifier/timermodifier.h"
#include "weapon/shot4.h"
#include "weapondescription.h"

#include <hge.h>

#include <array>

namespace {

constexpr float kSwing = 30.0f;
constexpr float kSwingSpeed = 30.0f;
constexpr int kFirstWags = 8;
constexpr int kLaterWags = 4;
constexpr float kTurbineSeconds = 2.0f;
constexpr float kFractionOn = 2.0f;
constexpr float kFractionOff = 4.0f;
constexpr const char* kFraction = "shot-geo-fraction";
constexpr const char* kTurbineLeft = "shot-geo-turbine-left";

}  // namespace

// One wing's cycle: its part, its turbine and the events that drive it.
struct Geo::Wing
{
    const char* part;
    // Sign of the wag and of the tilt before the shot. The wings have opposite signs, so they
    // mirror each other.
    int direction;
    const char* turbine;
    // This and the next three names serve as ids of swings or timers and come back as events. They
    // have to differ between the wings and from the other events, or onAction would advance the
    // wrong cycle.
    const char* finishWag;
    const char* prepared;
    const char* finishShot;
    const char* startWag;
};

namespace {

const std::array<Geo::Wing, 2> kWings{{
    {"geo-wing-right", -1, "shot-geo-turbine-right", "finish-wag-wing-right", "finish-prepare-for-shot-right",
     "finish-shot-right", "start-wag-wing-right"},
    {"geo-wing-left", 1, "shot-geo-turbine-left", "finish-wag-wing-left", "finish-prepare-for-shot-left",
     "finish-shot-left", "start-wag-wing-left"},
}};

}  // namespace

Geo::Geo() = default;

Geo::~Geo() = default;

void Geo::init(const EnemyDescription& description)
{
    mHealth = description.mHealth;
    mMaxHealth = description.mHealth;
    setSpeed(description.mSpeed);
    EnemyCreator::loadParts(this, kPartsFile);
    // Both ways in end with the same event, so onAction need not know whether the enemy flew a
    // curve or glided.
    if (!description.mCurve.empty()) {
        std::unique_ptr<CurveSimple> entry = EnemyCreator::createCurveSimple(description.mCurve, description, this, false);
        entry->setId("finish-curve");
        entry->setListener(this);
        addBehaviour(std::move(entry));
    } else {
        placeAboveScreen();
        EnemyMoves::glideIn(*this, mSpeed, mHge->Random_Float(2.0f, 4.5f), "finish-curve");
    }
    keepDescription(description);
    startCycles();
}

void Geo::keepDescription(const EnemyDescription& description)
{
    // Only these fields are copied; the others keep their defaults. A later path that reads
    // another field needs it added here.
    mDescription.mDelay = description.mDelay;
    mDescription.mInterval = description.mInterval;
    mDescription.mClock = description.mClock;
    mDescription.mSpawnTimer = description.mSpawnTimer;
    mDescription.mShape = description.mShape;
    mDescription.mCurveEx = description.mCurveEx;
    mMayShoot = true;
}

void Geo::startCycles()
{
    // The first wag is 8 swings long and later ones 4, which puts off the first turbine shot.
    for (const Wing& wing : kWings)
        swingPart(wing.part, kSwing, wing.direction, kFirstWags, wing.finishWag);
    arm("start-shot-fraction", kFractionOff);
}

void Geo::arm(const std::string& name, float seconds)
{
    addModifier(new TimerModifier(name, this, seconds));
}

void Geo::swingPart(const std::string& name, float degrees, int direction, int count, const std::string& event)
{
    // A lost wing gets no swing and so raises no event, which ends its cycle. If it goes while its
    // turbine fires, the timer on the enemy still removes the turbine weapon first.
    AbstractPart* part = findPart(name);
    if (!part)
        return;
    auto* swing = new RotationLimitModifier(part, kSwingSpeed, degrees);
    swing->setDirection(direction);
    swing->setSwingCount(count);
    swing->setId(event);
    // The swing runs on the part but reports to the enemy, where the cycle is kept.
    swing->setListener(this);
    part->addModifier(swing);
}

void Geo::onAction(const std::string& name)
{
    if (name == "finish-curve") {
        setSpeed(100.0f);
        if (!mDescription.mCurveEx.empty())
            addBehaviour(EnemyCreator::createCurveSimple(mDescription.mCurveEx, mDescription, this, true));
        else
            EnemyMoves::hoverAndWander(*this, 50.0f, 10.0f, 1.0f);
        return;
    }
    // The two volley events arm each other, so the volley repeats for as long as events arrive.
    // The first one comes after 4 s.
    if (name == "start-shot-fraction") {
        mStages.reach(0, "geo fraction volley");
        addWeapons(kFraction);
        arm("stop-shot-fraction", kFractionOn);
        return;
    }
    if (name == "stop-shot-fraction") {
        removeWeapon(kFraction);
        arm("start-shot-fraction", kFractionOff);
        return;
    }
    // For the left wing: the wag ends, one swing tilts it, the turbine fires for 2 s, one swing in
    // the opposite direction brings it back, and four swings lead to the end of the next wag.
    for (const Wing& wing : kWings) {
        if (name == wing.finishWag) {
            swingPart(wing.part, kSwing, wing.direction, 1, wing.prepared);
        } else if (name == wing.prepared) {
            mStages.reach(1, "geo turbine");
            addWeapons(wing.turbine);
            arm(wing.finishShot, kTurbineSeconds);
        } else if (name == wing.finishShot) {
            removeWeapon(wing.turbine);
            swingPart(wing.part, kSwing, -wing.direction, 1, wing.startWag);
        } else if (name == wing.startWag) {
            swingPart(wing.part, kSwing, wing.direction, kLaterWags, wing.finishWag);
        } else {
            continue;
        }
        return;
    }
}

void Geo::fire(float dt, WeaponList& shots)
{
    if (!mMayShoot)
        return;
    EnemyFire::eachDue(*this, dt, [&](WeaponDescription& weapon) {
        ShotRequest request = newShotRequest();
        request.mDescription = &weapon;
        WeaponList made = WeaponCreator::createEnemyShots(request);
        // The shots are still in their own list here, so the front one belongs to this weapon. The
        // splice below empties that list, so this has to come before it.
        if (weapon.mName == kTurbineLeft && !made.empty()) {
            // The left turbine's stream sways the other way.
            if (auto* first = dynamic_cast<Shot4*>(made.front()))
                first->mWaveDirection = 1;
        }
        shots.splice(shots.end(), made);
        if (weapon.mName == kFraction)
            addMuzzleFlashes(request);
    });
}

#include "enemy/runway.h"

#include "enemy/bossparts.h"
#include "enemy/behaviour/ellipseway.h"
#include "enemy/enemy.h"
#include "enemy/enemydescription.h"
#include "enemy/hitgate.h"
#include "enemy/part/abstractpart.h"
#include "enemy/part/gunplatform.h"
#include "enemy/part/partanim.h"
#include "enemy/parthits.h"
#include "game.h"
#include "helper/enemycreator.h"
#include "helper/explosioncreator.h"
#include "helper/stream.h"
#include "helper/utilsgeometry.h"
#include "hge/hgeanim.h"
#include "modifier/easeexponentialin.h"
#include "modifier/easequintout.h"
#include "modifier/ellipsemodifier.h"
#include "modifier/movemodifier.h"
#include "modifier/movemodifierease.h"
#include "modifier/scalemodifier.h"
#include "modifier/sequencemodifier.h"
#include "modifier/timermodifier.h"
#include "weapon/abstractweapon.h"

#include <hge.h>

#include <string_view>

namespace {

constexpr const char* kRoleNames[RunWay::RoleCount] = {
    "runway-vulcan-right", "runway-vulcan-left",  "runway-plasma-right", "runway-plasma-left",
    "runway-homing-right", "runway-homing-left",  "runway-rocket-right", "runway-rocket-left",
    "runway-turbine-right", "runway-turbine-left", "runway-hangar-door",
};

constexpr int kDepartureLosses = 9;
constexpr float kShipSpeed = 200.0f;
constexpr float kShipHealth = 14.0f;
constexpr int kShipsPerSide = 5;
constexpr int kDisplayParts = 4;
constexpr float kDisplayScale = 0.9f;
constexpr float kChuteSpeed = 120.0f;
constexpr float kChuteLength = 175.0f;

// A burst of one vulcan: its animation runs only while it fires.
struct VulcanScript
{
    const char* sequence;
    const char* play;
    std::array<const char*, 5> shots;
    const char* stop;
};

const VulcanScript kVulcanRight{"sequence-shot-vulcan-right",
                                "play-right",
                                {"shot-runway-vulcan-right-1", "shot-runway-vulcan-right-2", "shot-runway-vulcan-right-3",
                                 "shot-runway-vulcan-right-1", "shot-runway-vulcan-right-3"},
                                "stop-right"};
const VulcanScript kVulcanLeft{"sequence-shot-vulcan-left",
                               "play-left",
                               {"shot-runway-vulcan-left-1", "shot-runway-vulcan-left-2", "shot-runway-vulcan-left-3",
                                "shot-runway-vulcan-left-1", "shot-runway-vulcan-left-3"},
                               "stop-left"};

TimerModifier* timer(const char* name, AppearanceListener* listener, float seconds)
{
    return new TimerModifier(name, listener, seconds);
}

}  // namespace

RunWay::RunWay() = default;

RunWay::~RunWay() = default;

float RunWay::weaponDelay()
{
    const float difficulty = Game::instance()->mDifficulty;
    if (static_cast<int>(difficulty) == 1)
        return 0.2f;
    return difficulty / 6.0f + 0.2f;
}

void RunWay::init(const EnemyDescription& description)
{
    initFrom(description, kPartsFile);
}

void RunWay::initFrom(const EnemyDescription& description, const std::string& partFile)
{
    mMaxHealth = -1.0f;
    mHealth = -1.0f;
    mShipKinds["tick-fly"] = ShipKind{"distract-ship-explosion", "shot-tick"};
    mShipKinds["tooth-fly"] = ShipKind{"tooth-explosion", "shot-tooth-slow"};
    mWaveShip = "tick-fly";
    mShipHomeX = 204.0f;
    mShipHomeY = 88.0f;
    setSpeed(description.mSpeed);
    EnemyCreator::loadParts(this, partFile);
    for (int role = 0; role < RoleCount; ++role)
        mRoles[role] = findPart(kRoleNames[role]);
    for (Role role : {PlasmaRight, PlasmaLeft}) {
        if (auto* gun = dynamic_cast<GunPlatform*>(mRoles[role]))
            gun->mTurnSpeed = 20.0f;
    }
    for (Role role : {VulcanRight, VulcanLeft, Door}) {
        if (hgeAnimation* animation = animationOf(role))
            animation->Stop();
    }
    if (AbstractPart* homing = mRoles[HomingLeft])
        BossParts::turnTo(*homing, 142.0f);
    if (AbstractPart* homing = mRoles[HomingRight])
        BossParts::turnTo(*homing, 35.0f);
    for (Role role : {TurbineRight, TurbineLeft}) {
        if (AbstractPart* turbine = mRoles[role])
            turbine->setScale(1.5f);
    }
    setPosition(515.0f, -367.0f);
    mBonus = false;
    auto* arrive = new MoveModifierEase(this, new EaseQuintOut(400.0f, 8.5f), 90.0f);
    arrive->setId("arrive");
    arrive->setListener(this);
    addModifier(arrive);
    addModifier(timer("start-shot-vulcan", this, 4.0f));
    addModifier(timer("start-shot-homing", this, 3.0f));
    addModifier(timer("start-shot-rocket", this, 2.0f));
    scheduleWave();
    mDoorOpen = false;
}

hgeAnimation* RunWay::animationOf(Role role) const
{
    auto* animated = dynamic_cast<PartAnim*>(mRoles[role]);
    return animated ? animated->getAnimation() : nullptr;
}

std::string RunWay::chuteId(const AbstractPart& ship)
{
    return "chute-" + ship.mName;
}

void RunWay::partRemoved(const AbstractPart& part)
{
    for (AbstractPart*& handle : mRoles) {
        if (handle == &part)
            handle = nullptr;
    }
    // A ship on its way down the chute goes with the carrier's body: its
    // slide would move a part that is gone.
    removeModifierById(chuteId(part));
}

void RunWay::process()
{
    static const PartDeathRule rule = [] {
        PartDeathRule walk;
        walk.bonus = false;
        walk.stopPath = false;
        return walk;
    }();
    processParts(rule, this);
}

// ------------------------------------------------------------------ events

void RunWay::onAction(const std::string& name)
{
    if (name == "arrive") {
        auto hover = std::make_unique<EllipseWay>(this, 50.0f, 10.0f);
        hover->mTurnSpeed = 30.0f;
        addBehaviour(std::move(hover));
        scaleTurbines(-1, 0.6f, 1.0f);
    } else if (name == "start-shot-vulcan") {
        startShotVulcan();
    } else if (name == "start-shot-vulcan-left") {
        burst(VulcanLeft);
    } else if (name == "start-shot-homing") {
        startShotHoming();
    } else if (name == "start-shot-rocket") {
        startShotRocket();
    } else if (name == "play-right" || name == "play-left") {
        playVulcan(name == "play-right" ? VulcanRight : VulcanLeft, true);
    } else if (name == "stop-right" || name == "stop-left") {
        playVulcan(name == "stop-right" ? VulcanRight : VulcanLeft, false);
    } else if (name == "open-hangar") {
        moveDoor(true);
    } else if (name == "close-hangar") {
        moveDoor(false);
    } else if (name == "move-ship") {
        showShip();
    } else if (name == "change-wave") {
        mWaveShip = mWaveShip == "tick-fly" ? "tooth-fly" : "tick-fly";
    } else if (name == "change-side-to-fly") {
        // Named among the carrier's events but raised by nothing: not a weapon.
    } else {
        fireWeapon(name);
    }
}

void RunWay::playVulcan(Role vulcan, bool play)
{
    hgeAnimation* animation = animationOf(vulcan);
    if (!animation)
        return;
    if (play)
        animation->Play();
    else
        animation->Stop();
}

void RunWay::burst(Role vulcan)
{
    if (!mRoles[vulcan])
        return;
    const VulcanScript& script = vulcan == VulcanRight ? kVulcanRight : kVulcanLeft;
    const float d = weaponDelay();
    auto* sequence = new SequenceModifier();
    sequence->setTypeName(script.sequence);
    sequence->addModifier(timer(script.play, this, d));
    for (const char* shot : script.shots)
        sequence->addModifier(timer(shot, this, d));
    sequence->addModifier(timer(script.stop, this, d));
    addModifier(sequence);
}

void RunWay::startShotVulcan()
{
    const float d = weaponDelay();
    burst(VulcanRight);
    if (mRoles[VulcanLeft])
        addModifier(timer("start-shot-vulcan-left", this, 9.0f * d));
    if (mRoles[VulcanRight])
        addModifier(timer("start-shot-vulcan", this, 7.0f * d + 3.0f));
    else if (mRoles[VulcanLeft])
        addModifier(timer("start-shot-vulcan", this, 3.0f));
}

void RunWay::startShotHoming()
{
    const float d = weaponDelay();
    auto* sequence = new SequenceModifier();
    if (mRoles[HomingRight]) {
        sequence->addModifier(timer("shot-runway-homing-right-1", this, d));
        sequence->addModifier(timer("shot-runway-homing-right-2", this, d));
        sequence->addModifier(new TimerModifier(1.5f));
    }
    if (mRoles[HomingLeft]) {
        sequence->addModifier(timer("shot-runway-homing-left-1", this, d));
        sequence->addModifier(timer("shot-runway-homing-left-2", this, d));
    }
    if (mRoles[HomingRight] || mRoles[HomingLeft])
        sequence->addModifier(timer("start-shot-homing", this, 3.0f));
    addModifier(sequence);
}

void RunWay::startShotRocket()
{
    const float d = weaponDelay();
    auto* sequence = new SequenceModifier();
    if (mRoles[RocketRight])
        sequence->addModifier(timer("shot-runway-rocket-right", this, d));
    if (mRoles[RocketLeft])
        sequence->addModifier(timer("shot-runway-rocket-left", this, d));
    if (mRoles[RocketRight] || mRoles[RocketLeft])
        sequence->addModifier(timer("start-shot-rocket", this, 0.31f));
    addModifier(sequence);
}

void RunWay::scaleTurbines(int direction, float minimum, float maximum)
{
    for (Role role : {TurbineRight, TurbineLeft}) {
        AbstractPart* turbine = mRoles[role];
        if (!turbine)
            continue;
        if (direction > 0) {
            // From where it stands up to the top.
            const float from = turbine->mScale;
            auto* grow = new ScaleModifier(direction, turbine, 2.0f, minimum, maximum);
            turbine->setScale(from);
            turbine->addModifier(grow);
        } else {
            turbine->addModifier(new ScaleModifier(direction, turbine, 2.0f, minimum, maximum));
        }
    }
}

// ------------------------------------------------------------ part deaths

void RunWay::onPartDeath(AbstractPart& part)
{
    if (AbstractPart* bad = findPart(part.mName + "-bad"))
        bad->mVisible = true;
    if (&part == mRoles[VulcanRight])
        removeModifierByName(kVulcanRight.sequence);
    else if (&part == mRoles[VulcanLeft])
        removeModifierByName(kVulcanLeft.sequence);
    if (++mDestroyedParts == kDepartureLosses)
        onLastLoss();
}

void RunWay::flyAway()
{
    clearBehaviours();
    Stream::instance()->playEffect("runway-engine-start");
    scaleTurbines(1, 0.0f, 1.5f);
    addModifier(new MoveModifierEase(this, new EaseExponentialIn(0.0f, 3.0f), 90.0f));
}

// ----------------------------------------------------------------- waves

void RunWay::scheduleWave()
{
    if (!mRoles[Door])
        return;
    auto* wave = new SequenceModifier();
    wave->addModifier(timer("open-hangar", this, 5.0f));
    wave->addModifier(timer("move-ship", this, 0.2f));
    for (int i = 0; i < 9; ++i)
        wave->addModifier(timer("move-ship", this, 0.7f));
    wave->addModifier(timer("close-hangar", this, 1.0f));
    wave->addModifier(timer("change-wave", this, 0.1f));
    addModifier(wave);
}

void RunWay::moveDoor(bool open)
{
    AbstractPart* door = mRoles[Door];
    if (!door)
        return;
    door->mCanDamage = !open;
    if (hgeAnimation* animation = animationOf(Door)) {
        animation->SetMode(open ? HGEANIM_FWD | HGEANIM_NOLOOP : HGEANIM_REV | HGEANIM_NOLOOP);
        animation->Play();
    }
    mDoorOpen = open;
    if (!open)
        scheduleWave();
}

void RunWay::showShip()
{
    if (!mRoles[Door])
        return;
    const std::string number = std::to_string(mShipPart);
    AbstractPart* ship = findPart(mWaveShip + "-" + number);
    if (!ship)
        return;
    ship->mAngle = 90.0f;
    ship->setScale(kDisplayScale);
    auto* sequence = new SequenceModifier();
    sequence->setId(chuteId(*ship));
    sequence->addModifier(new MoveModifier(ship, kChuteSpeed, 90.0f, kChuteLength));
    auto* grow = new ScaleModifier(1, ship, 5.0f, kDisplayScale, 1.0f);
    auto params = std::make_unique<AppearanceParams>();
    (*params)["actionId"] = "finish-scale-up";
    (*params)["counterShip"] = number;
    (*params)["currentWaveShip"] = mWaveShip;
    grow->setParams(std::move(params), this);
    sequence->addModifier(grow);
    addModifier(sequence);
    if (++mShipPart > kDisplayParts)
        mShipPart = 1;
}

void RunWay::onActionParams(std::unique_ptr<AppearanceParams> params)
{
    if (!params)
        return;
    const auto id = params->find("actionId");
    if (id == params->end() || id->second != "finish-scale-up")
        return;
    launchShip((*params)["currentWaveShip"], (*params)["counterShip"]);
}

void RunWay::launchShip(const std::string& kind, const std::string& number)
{
    if (!mRoles[Door])
        return;
    const auto found = mShipKinds.find(kind);
    if (found == mShipKinds.end())
        return;
    auto ship = std::make_shared<Enemy>();
    ship->setAngle(90.0f);
    ship->setSprite(kind);
    ship->setWeapons(found->second.weapon);
    ship->setSpeed(kShipSpeed);
    ship->mHealth = kShipHealth;
    ship->mMaxHealth = kShipHealth;
    ship->mMayShoot = true;
    ship->mExplosionName = found->second.explosion;
    AbstractPart* display = findPart(kind + "-" + number);
    if (display)
        ship->setPosition(display->screenX(), display->screenY());
    else
        ship->setPosition(originX() + 204.0f, originY() + 264.0f);
    const float targetX = mLeftSide ? mHge->Random_Float(100.0f, 350.0f) : mHge->Random_Float(670.0f, 980.0f);
    const float targetY = mHge->Random_Float(100.0f, 350.0f);
    auto* path = new SequenceModifier();
    path->addModifier(new MoveModifier(ship.get(), kShipSpeed, Utils::angleTo(ship->mX, ship->mY, targetX, targetY),
                                       Utils::distance(ship->mX, ship->mY, targetX, targetY)));
    path->addModifier(new EllipseModifier(ship.get(), 20.0f, 10.0f, 90.0f));
    ship->addModifier(path);
    mChildren.push_back(ship);
    const bool tooth = kind != "tick-fly";
    mStages.reach(tooth ? 1 : 0, launchStage(tooth));
    if (++mLaunched == kShipsPerSide) {
        mLaunched = 0;
        mLeftSide = !mLeftSide;
    }
    mChildrenFirst = false;
    if (display) {
        display->setPosition(mShipHomeX, mShipHomeY);
        display->setScale(kDisplayScale);
    }
}

// -------------------------------------------------------------------- hits

namespace {

class RunWayHits : public PartHits::Hook
{
public:
    explicit RunWayHits(RunWay& runway) : mRunWay(runway) {}

    bool takes(const AbstractPart& part) const override
    {
        return !(mRunWay.isDoorOpen() && &part == mRunWay.part(RunWay::Door));
    }
    void onHit(AbstractPart& part, AbstractWeapon& shot) override
    {
        ExplosionCreator::createDamageExplosion(shot, part.getTexture());
        shot.mExplode = true;
        shot.hit(&mRunWay);
        AbstractWeapon::playHitSound(shot);
        part.mHealth -= shot.mDamage;
        part.mTint = 0.0f;
    }

private:
    RunWay& mRunWay;
};

}  // namespace

void RunWay::hitBy(AbstractWeapon* shot)
{
    hitParts(*shot, true);
}

void RunWay::hitParts(AbstractWeapon& shot, bool askShot)
{
    if (!HitGate::passes(*this, shot, HitGate::kScale | HitGate::kSolid))
        return;
    if (shot.mPointTest && !getBoundingRect().TestPoint(shot.mX, shot.mY))
        return;
    if (askShot && shot.hitEnemy(this))
        return;
    RunWayHits hook(*this);
    PartHits::run(*this, shot, hook);
}

std::string RunWay::findNearestTarget(PathPoint& point)
{
    // The launchers are aimed at where they turn; the other parts at their
    // middle.
    return BossParts::nearestShapedPart(
        *this, point, [](const CompositeEnemy& owner, const AbstractPart& part, float& x, float& y) {
            const auto& runway = static_cast<const RunWay&>(owner);
            x = part.screenX();
            y = part.screenY();
            const bool launcher = &part == runway.part(PlasmaLeft) || &part == runway.part(PlasmaRight) ||
                                  &part == runway.part(HomingRight) || &part == runway.part(HomingLeft);
            if (!launcher) {
                x += part.mWidth / 2.0f;
                y += part.mHeight / 2.0f;
            }
        });
}

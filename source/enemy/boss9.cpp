/*
 * Drives the fight by named events: a timer or fade hands its id to onAction, which handles the
 * ship-wide names and offers the others to sideEvent, right side first. Several events re-arm
 * themselves or each other, so a chain runs until a missing part or a removed modifier breaks it.
 * process leads dead parts to onPartDeath, which counts milestones and switches chains on and off,
 * and processCore raises destroy-ship at the end. init has to run first, since it loads the parts
 * and fills the cached pointers that partRemoved later clears.
 */
#include "enemy/boss9.h"

#include "enemy/behaviour/flyacrossscreen.h"
#include "enemy/bossparts.h"
#include "enemy/enemydescription.h"
#include "enemy/part/abstractpart.h"
#include "enemy/part/gunplatform.h"
#include "enemy/parthits.h"
#include "enemy/shipburn.h"
#include "game.h"
#include "helper/enemycreator.h"
#include "helper/utilslevel.h"
#include "hge/hgeanim.h"
#include "hge/hgeparticle.h"
#include "hge/hgesprite.h"
#include "levelworld.h"
#include "modifier/alphamodifier.h"
#include "modifier/ellipsemodifier.h"
#include "modifier/movemodifier.h"
#include "modifier/quintoutmodifier.h"
#include "modifier/rotationmodifier.h"
#include "modifier/scalemodifier.h"
#include "modifier/timermodifier.h"
#include "platform/platform.h"
#include "platform/platformsteps.h"
#include "resourcemanager.h"
#include "weapon/b9weapon.h"
#include "weapon/missilelook.h"
#include "weapon/weapon.h"
#include "weapondescription.h"

#include <hge.h>

namespace {

constexpr float kEntrySpeed = 500.0f;
constexpr float kEntryDistance = 550.0f;
constexpr float kEntryMargin = 50.0f;
constexpr float kDriftSpeed = 10.0f;
constexpr float kGunHealth = 500.0f;
constexpr float kWakeTurnSpeed = 30.0f;
// White with alpha 0: the sprite keeps its colour but shows nothing until its alpha is raised.
constexpr DWORD kTransparent = 0x00FFFFFF;
constexpr float kLaserNarrowing = 10.0f;
constexpr float kLaserDamage = 7.0f;
constexpr float kSphereDamage = 30.0f;
constexpr const char* kLaserPause = "delay-damage-laser";
constexpr const char* kRockets[] = {"rocket1", "rocket2", "rocket3", "rocket4"};
constexpr const char* kRocketsBad[] = {"rocket1-bad", "rocket2-bad", "rocket3-bad", "rocket4-bad"};
constexpr const char* kRocketsDead[] = {"rocket1-dead", "rocket2-dead", "rocket3-dead", "rocket4-dead"};
// The parts that destroy-ship leaves as they are while it hides the others.
constexpr const char* kHullLights[] = {"fire1", "fire2", "fire3", "turbine1", "turbine2", "turbine3", "engine1", "engine2"};
// Needs as many names as mHullFlames has slots; init checks this at compile time.
constexpr const char* kHullFlames[] = {"turbine1", "turbine2", "turbine3", "engine1", "engine2"};

Game& game()
{
    return *Game::instance();
}

float dec(float x)
{
    return game().decreaseByDifficulty(x);
}

float inc(float x)
{
    return game().increaseByDifficulty(x);
}

float sprayPause()
{
    return BossParts::byDifficulty(0.15f, 0.2f, 0.25f);
}

// Does nothing for a part that is not a GunPlatform, so callers can pass whatever part they found.
void setGun(AbstractPart& gun, float turnSpeed)
{
    if (auto* turning = dynamic_cast<GunPlatform*>(&gun))
        turning->mTurnSpeed = turnSpeed;
}

}  // namespace

// The second beam carries its number at the end, unlike the glows: "right" gives "laser-right2"
// but "glow2-right".
Boss9::SideNames::SideNames(const std::string& side)
    : word(side)
    , glow1("glow1-" + side)
    , glow2("glow2-" + side)
    , lightSphere("light-sphere-" + side)
    , downWing("down-wing-" + side)
    , upWing("up-wing-" + side)
    , downLaser("down-laser-" + side)
    , laser("laser-" + side)
    , laser2("laser-" + side + "2")
    , glowLaser("glow-laser-" + side)
    , fire("fire-" + side)
    , showSphere("show-electric-sphere-" + side)
    , hideSphere("hide-electric-sphere-" + side)
    , prepareSphere("prepare-sphere-" + side)
    , endAlphaSphere("end-alpha-sphere-" + side)
    , activateLaser("activate-laser-" + side)
    , endAlphaLaser("end-alpha-laser-" + side)
    , alphaInLaser("alpha-in-laser-" + side)
    , alphaOutLaser("alpha-out-laser-" + side)
    , stopLaser("stop-laser-" + side)
{
}

// The names stand in the order of the Side enum, because Right (0) and Left (1) index this array.
Boss9::Boss9() : mNames{SideNames("right"), SideNames("left")}, mDriftArea(271.0f, 208.0f, 772.0f, 292.0f) {}

Boss9::~Boss9() = default;

void Boss9::init(const EnemyDescription& description)
{
    mMaxHealth = -1.0f;
    mHealth = -1.0f;
    setSpeed(description.mSpeed);
    // Comes before the lookups below, which would find nothing without the parts.
    EnemyCreator::loadParts(this, kPartsFile);
    for (Side side : {Right, Left}) {
        const SideNames& names = mNames[side];
        mLasers[side] = {findPart(names.laser), findPart(names.laser2), findPart(names.glowLaser)};
    }
    mDeadBody = findPart("dead-body");
    static_assert(std::size(kHullFlames) == std::tuple_size_v<decltype(mHullFlames)>);
    for (std::size_t i = 0; i < mHullFlames.size(); ++i)
        mHullFlames[i] = findPart(kHullFlames[i]);
    setupParts();

    setPosition(550.0f, -mHeight);
    mRadius /= 2.0f;
    setSpeed(kEntrySpeed);
    auto* entry = new QuintOutModifier(this, 90.0f, kEntryDistance);
    entry->setMargin(kEntryMargin);
    // The id comes back as the event name in onAction, where the drift and both spheres start.
    entry->setId("arrived");
    entry->setListener(this);
    addModifier(entry);

    // The turrets are built after the move and the speed change because they take both from the
    // boss. With mX at 550 the right one starts at x 585 and the left one at 445.
    const float offsets[2] = {kRightTurretX, kLeftTurretX};
    for (Side side : {Right, Left}) {
        std::unique_ptr<Platform> turret = PlatformSteps::buildChildAs<Platform>(
            kTurretFile, mX + offsets[side], mY + kTurretY, mSpeed, "Platform");
        // The gun sleeps: it cannot fire, turn or be damaged until activateTurretGun undoes these
        // settings.
        if (AbstractPart* gun = turret->findPart("gun")) {
            gun->mMayFire = false;
            gun->mHealth = kGunHealth;
            gun->mCanDamage = false;
            setGun(*gun, 0.0f);
        }
        mTurrets[side].set(std::move(turret), offsets[side], kTurretY);
    }
}

// Holds a part at angle 0 by taking its turning speed and switching off the rotation of its
// weapon. The launchers aim through their barrel angles instead, see randomizeBarrelAngles.
void Boss9::freezeGunPart(AbstractPart& part)
{
    setGun(part, 0.0f);
    BossParts::turnTo(part, 0.0f);
    part.mRotateWeapon = false;
}

void Boss9::setupParts()
{
    if (AbstractPart* homing = findPart("homing"))
        setGun(*homing, 25.0f);
    // The launchers hold their fire until the homing gun dies; onPartDeath then releases all that
    // are left.
    for (const char* name : kRockets) {
        if (AbstractPart* rocket = findPart(name)) {
            rocket->mMayFire = false;
            freezeGunPart(*rocket);
        }
    }
    for (const auto* list : {&kRocketsBad, &kRocketsDead}) {
        for (const char* name : *list) {
            if (AbstractPart* rocket = findPart(name))
                freezeGunPart(*rocket);
        }
    }
    struct Glow
    {
        const char* name;
        float speed;
        int direction;
    };
    // The two glows of a side turn against each other at different speeds, and the left side
    // mirrors the right.
    for (const Glow& glow : {Glow{"glow1-right", 70.0f, 1}, Glow{"glow2-right", 30.0f, -1}, Glow{"glow1-left", 70.0f, -1},
                             Glow{"glow2-left", 30.0f, 1}}) {
        if (AbstractPart* part = findPart(glow.name)) {
            BossParts::spin(*part, glow.speed, glow.direction);
            part->setScale(1.4f);
        }
    }
    for (const SideNames& side : mNames) {
        AbstractPart* sphere = findPart(side.lightSphere);
        if (!sphere)
            continue;
        // The sphere starts invisible through its colour, not its visible flag, so the fade in
        // showElectricSphere can bring it up.
        if (hgeSprite* image = BossParts::imageOf(sphere))
            image->SetColor(kTransparent);
        sphere->setScale(0.6f);
        BossParts::spin(*sphere, 80.0f, 0);
    }
    // Starts a loop: the event draws new barrel angles and sets a timer for itself every 0.5 s.
    onAction("change-angle-rocket");
}

// Compares addresses and clears the members themselves through pointers and references to them.
// Later passes test these members for null, so a pointer left standing here would lead them to a
// part the boss no longer has.
void Boss9::partRemoved(const AbstractPart& part)
{
    for (LaserParts& laser : mLasers) {
        for (AbstractPart** held : {&laser.beam, &laser.beam2, &laser.glow}) {
            if (*held == &part)
                *held = nullptr;
        }
    }
    if (mDeadBody == &part)
        mDeadBody = nullptr;
    for (AbstractPart*& flame : mHullFlames) {
        if (flame == &part)
            flame = nullptr;
    }
}

// ------------------------------------------------------------- frame steps

void Boss9::update(float dt)
{
    updateCommon(dt);
    updateEntities(dt);
    for (PlatformChild& turret : mTurrets)
        turret.update(mX, mY, dt);
}

void Boss9::render()
{
    renderCommon();
    renderEntities();
    for (PlatformChild& turret : mTurrets) {
        // destroy-ship hides the turrets without dropping them, hence the check of the visible
        // flag as well.
        if (turret && turret.get()->mVisible)
            turret.render();
    }
}

// Runs the part deaths first, so a milestone gained in this pass already counts in the check
// below. mDestroyShip lets the change to the burning hull happen once.
void Boss9::processCore()
{
    static const PartDeathRule rule = [] {
        PartDeathRule walk;
        walk.stopPath = false;
        return walk;
    }();
    processParts(rule, this);
    // The fifteen add up in onPartDeath: 1 homing gun, 4 launchers, the same 4 in their damaged
    // form, and 3 parts on each of the 2 sides.
    if (mMilestones < kMilestones || mDestroyShip)
        return;
    for (Side side : {Right, Left}) {
        if (mTurretGuns[side].present(mTurrets[side]))
            return;
    }
    mDestroyShip = true;
    onAction("destroy-ship");
}

void Boss9::process()
{
    // Goes before the laser check, so that beams lost in this pass are already forgotten when it
    // looks at them.
    processCore();
    processEntities();
    for (PlatformChild& turret : mTurrets)
        turret.process();
    checkLaserDamage();
    // Holds from init until the hull part is removed, not just in the burning phase, because
    // mDeadBody is set while the hull is still hidden.
    if (mDeadBody)
        Utils::extendWave(mStoneWaves, 3.0f, false);
}

// ------------------------------------------------------------- part deaths

void Boss9::onPartDeath(AbstractPart& part)
{
    // Tells the parts apart by name. Each branch returns, so one death adds at most one milestone,
    // and a part not named here, such as "fire1", adds none.
    const std::string& name = part.mName;
    if (name == "dead-body") {
        // The burning hull shot away: the player's kill, not a departure.
        mStages.reach(6, "boss-9 shot down");
        mDestroyed = true;
        mDead = true;
        for (const char* flame : kHullFlames)
            BossParts::show(*this, flame, false);
        return;
    }
    if (name == "homing") {
        mStages.reach(0, "boss-9 launchers awake");
        ++mMilestones;
        // The wreck takes over the gun's last angle, so it lies the way the gun was pointing.
        if (AbstractPart* wreck = findPart("b9-homing-dead")) {
            wreck->mVisible = true;
            wreck->setHotSpot(28.0f, 36.0f);
            BossParts::turnTo(*wreck, part.mAngle);
        }
        for (const char* rocket : kRockets) {
            if (AbstractPart* found = findPart(rocket)) {
                found->mMayFire = true;
                found->mCanDamage = true;
            }
        }
        return;
    }
    // A launcher passes through three parts: when "rocket1" dies "rocket1-bad" appears, and when
    // that dies "rocket1-dead" does. The first two steps count as milestones.
    for (int i = 0; i < 4; ++i) {
        if (name == kRockets[i]) {
            ++mMilestones;
            BossParts::show(*this, kRocketsBad[i]);
            return;
        }
        if (name == kRocketsBad[i]) {
            ++mMilestones;
            BossParts::show(*this, kRocketsDead[i]);
            mRocketBadDead[i] = true;
            // Launchers 0 and 1 belong to the right turret, 2 and 3 to the left. If "rocket3-bad"
            // dies, i is 2 and pair is 2, so the left gun wakes once entries 2 and 3 are both set.
            const int pair = i < 2 ? 0 : 2;
            if (mRocketBadDead[pair] && mRocketBadDead[pair + 1])
                activateTurretGun(pair == 0 ? Right : Left);
            return;
        }
    }
    for (Side side : {Right, Left}) {
        const SideNames& names = mNames[side];
        if (name == names.downWing) {
            ++mMilestones;
            mSphereActive[side] = false;
            BossParts::show(*this, names.lightSphere, false);
            // Drops the first bomb at once; releaseSphere then sets the timer for the next, which
            // keeps the bombs coming.
            releaseSphere(side);
            // The show event does not check for the lower wing, so a timer left running would mark
            // the sphere active again.
            removeModifierById(names.showSphere);
            removeModifierById(names.hideSphere);
            removeModifierById(names.fire);
            if (AbstractPart* wing = findPart(names.upWing))
                wing->mCanDamage = true;
            // The laser chain starts here, and its emitter can be damaged from now on. Without the
            // emitter the side gets no laser.
            if (AbstractPart* laser = findPart(names.downLaser)) {
                laser->mCanDamage = true;
                onAction(names.activateLaser);
            }
            return;
        }
        if (name == names.upWing) {
            ++mMilestones;
            // Stops a waiting bomb timer. If the glows are already fading in, the check for the
            // upper wing in end-alpha-sphere stops the bomb instead.
            removeModifierById(names.prepareSphere);
            for (const std::string* hidden : {&names.glow1, &names.glow2, &names.lightSphere})
                BossParts::show(*this, *hidden, false);
            return;
        }
        if (name == names.downLaser) {
            ++mMilestones;
            removeLaser(side);
            removeModifierById(names.activateLaser);
            return;
        }
    }
}

// Reverses what init did to the gun. A turret or gun that is already gone makes this a no-op, and
// the stage is not reported.
void Boss9::activateTurretGun(Side side)
{
    AbstractPlatform* turret = mTurrets[side].get();
    AbstractPart* gun = turret ? turret->findPart("gun") : nullptr;
    if (!gun)
        return;
    mStages.reach(side == Right ? 3 : 4, side == Right ? "boss-9 right turret gun" : "boss-9 left turret gun");
    setGun(*gun, kWakeTurnSpeed);
    gun->mMayFire = true;
    gun->mCanDamage = true;
}

// ------------------------------------------------------------------ lasers

void Boss9::checkLaserDamage()
{
    // Stops at the first beam that hits, so two beams on the ship do not both burn it in one pass.
    // The flickering second beam is not tested.
    for (const LaserParts& laser : mLasers) {
        if (laser.beam && laser.beam->mVisible && laserHitsShip(*laser.beam))
            return;
    }
}

bool Boss9::laserHitsShip(AbstractPart& laser)
{
    // The part's screen position is taken as the top left corner: a 40 by 400 part at (500, 300)
    // covers x 500 to 540 and y 300 to 700.
    const float left = laser.screenX();
    const float top = laser.screenY();
    const hgeRect beam(left, top, left + laser.mWidth, top + laser.mHeight);
    return ShipBurn::burnRect(beam, kLaserNarrowing, kLaserDamage, mBurn, *this, kLaserPause);
}

// Clears the modifiers as well as hiding the parts, because the end of a glow fade would show the
// beams again and the flicker would go on.
void Boss9::removeLaser(Side side)
{
    const LaserParts& laser = mLasers[side];
    if (!laser.beam || !laser.beam2 || !laser.glow)
        return;
    for (AbstractPart* part : {laser.beam, laser.beam2, laser.glow}) {
        part->removeAllModifiers();
        part->mVisible = false;
    }
}

// Only warms up: the glow fades in, and the end of that fade raises end-alpha-laser, which shows
// the beams and times stop-laser.
void Boss9::activateLaser(Side side)
{
    AbstractPart* glow = mLasers[side].glow;
    if (!glow)
        return;
    mStages.reach(2, "boss-9 laser");
    BossParts::fade(*glow, 200.0f, 1, mNames[side].endAlphaLaser, this);
    glow->mVisible = true;
    BossParts::spin(*glow, 120.0f, 0);
}

void Boss9::stopLaser(Side side)
{
    const SideNames& names = mNames[side];
    const LaserParts& laser = mLasers[side];
    if (!laser.beam || !laser.beam2 || !laser.glow)
        return;
    // Taking the modifiers off the second beam is what ends its flicker, whose two fades otherwise
    // keep starting each other.
    for (AbstractPart* beam : {laser.beam, laser.beam2}) {
        beam->removeAllModifiers();
        beam->mVisible = false;
    }
    BossParts::fade(*laser.glow, 300.0f, -1);
    // The next burst depends on the emitter still being there, so a stop timer that outlives it
    // does not restart the laser.
    if (hasPart(names.downLaser))
        addModifier(new TimerModifier(names.activateLaser, this, inc(3.0f)));
}

// ----------------------------------------------------------------- spheres

void Boss9::showElectricSphere(Side side)
{
    // Begins the spray as well as the picture: the first shot follows 0.3 s later, and
    // fireSphereShot times the ones after it.
    const SideNames& names = mNames[side];
    AbstractPart* sphere = findPart(names.lightSphere);
    if (sphere && hasPart(names.glow1))
        BossParts::fade(*sphere, 400.0f, 1);
    addModifier(new TimerModifier(names.fire, this, 0.3f));
}

// Sends one shot from the centre glow's place in a random direction and sets the timer for the
// next. The chain ends when the glow is missing here, or when the fire event finds the sphere
// switched off or the lower wing gone.
void Boss9::fireSphereShot(Side side)
{
    const SideNames& names = mNames[side];
    const AbstractPart* glow = findPart(names.glow1);
    if (!glow)
        return;
    const float x = glow->screenX();
    const float y = glow->screenY();
    auto* shot = new Weapon();
    shot->setPosition(x, y);
    shot->setSprite(ResourceManager::instance()->getSprite("shot-blue-original", true, true));
    shot->centerHotSpot();
    shot->mParticles = MissileLook::fireParticles("shot-gate", x, y);
    shot->mDamage = dec(kSphereDamage);
    shot->setSpeed(110.0f);
    shot->addModifier(new EllipseModifier(shot, 150.0f, 20.0f, 90.0f));
    shot->addModifier(new MoveModifier(shot, 110.0f, mHge->Random_Float(0.0f, 359.0f), -1.0f));
    LevelWorld::instance()->addPendingEnemyShot(shot);
    addModifier(new TimerModifier(names.fire, this, sprayPause()));
}

// Turns the glows into a falling bomb: they are hidden and a weapon takes their place. After
// inc(3.0f) seconds prepare-sphere fades them in again, and the end of that fade leads back here
// while the upper wing stands. Without both glows the chain stops.
void Boss9::releaseSphere(Side side)
{
    const SideNames& names = mNames[side];
    AbstractPart* glow1 = findPart(names.glow1);
    AbstractPart* glow2 = findPart(names.glow2);
    if (!glow1 || !glow2)
        return;
    mStages.reach(1, "boss-9 sphere bomb");
    glow1->mVisible = false;
    glow2->mVisible = false;
    ResourceManager* resources = ResourceManager::instance();
    auto* sphere = new B9Weapon();
    sphere->setPosition(glow1->screenX(), glow1->screenY());
    sphere->mDamage = dec(kSphereDamage);
    sphere->setSprite(resources->getSprite("b9-sphere", true, true));
    sphere->centerHotSpot();
    hgeAnimation* light = resources->getAnimation("gate-light-sphere", true);
    light->Play();
    light->SetHotSpot(light->GetWidth() / 2.0f, light->GetHeight() / 2.0f);
    // The bomb owns the animation from here on. The AlphaModifier below keeps a plain pointer to
    // it, which works because it is attached to the same bomb.
    sphere->mSecondSprite.reset(light);
    sphere->mSecondScale = 0.6f;
    // Matches the glow the bomb replaces, which setupParts scaled to 1.4.
    sphere->mScale = glow1->mScale;
    sphere->addModifier(new MoveModifier(sphere, 200.0f, 90.0f, -1.0f));
    sphere->addModifier(new EllipseModifier(sphere, 110.0f, 0.0f, 190.0f));
    sphere->addModifier(new RotationModifier(sphere, 130.0f, -1.0f));
    sphere->addModifier(new AlphaModifier(light, 800.0f, 1, false));
    LevelWorld::instance()->addPendingEnemyShot(sphere);
    addModifier(new TimerModifier(names.prepareSphere, this, inc(3.0f)));
}

// Gives each barrel stored under key 1 of the first weapon its own angle between 20 and 160, a
// spread centred on 90. A part without weapons or without that key is left alone.
void Boss9::randomizeBarrelAngles(AbstractPart& part)
{
    const auto& weapons = part.getWeapons();
    if (weapons.empty())
        return;
    const auto centre = weapons.front()->mBarrels.find(1);
    if (centre == weapons.front()->mBarrels.end())
        return;
    for (Barrel& barrel : centre->second)
        barrel.mAngle = mHge->Random_Float(20.0f, 160.0f);
}

void Boss9::changeRocketAngles()
{
    // Dead launchers are not in the lists, and a launcher already shot off is skipped because
    // findPart returns null.
    for (const auto* list : {&kRockets, &kRocketsBad}) {
        for (const char* name : *list) {
            if (AbstractPart* rocket = findPart(name))
                randomizeBarrelAngles(*rocket);
        }
    }
}

// -------------------------------------------------------------------- hits

void Boss9::hitBy(AbstractWeapon* shot)
{
    // The turrets get the shot before the carrier's own parts do.
    for (PlatformChild& turret : mTurrets)
        turret.hitBy(shot);
    PartHits::hitCarrier(*this, *shot, true, mDeadBody, mHullFlames);
}

std::string Boss9::findNearestTarget(PathPoint& point)
{
    // The boss's own parts come first, whatever the distance: a turret gun is offered only when
    // they yield no target, the right one before the left.
    std::string name = CompositeEnemy::findNearestTarget(point);
    for (const PlatformChild& turret : mTurrets) {
        if (name.empty())
            name = BossParts::childTarget(turret, "gun", point);
    }
    return name;
}

// ------------------------------------------------------------------ script

bool Boss9::sideEvent(const std::string& name, Side side)
{
    // Returns true for a name of this side even if a missing part leaves nothing to do, so that
    // onAction stops searching.
    const SideNames& names = mNames[side];
    if (name == names.showSphere) {
        mSphereActive[side] = true;
        showElectricSphere(side);
        // The sides fall out of step: before difficulty is applied, the right sphere is on for 3 s
        // and off for 4, a 7 s cycle, against 8 s on the left.
        addModifier(new TimerModifier(names.hideSphere, this, dec(side == Right ? 3.0f : 4.0f)));
    } else if (name == names.hideSphere) {
        mSphereActive[side] = false;
        if (AbstractPart* sphere = findPart(names.lightSphere))
            BossParts::fade(*sphere, side == Right ? 800.0f : 400.0f, -1);
        if (hasPart(names.downWing))
            addModifier(new TimerModifier(names.showSphere, this, inc(4.0f)));
    } else if (name == names.fire) {
        if (mSphereActive[side] && hasPart(names.downWing))
            fireSphereShot(side);
    } else if (name == names.prepareSphere) {
        AbstractPart* glow1 = findPart(names.glow1);
        AbstractPart* glow2 = findPart(names.glow2);
        if (!glow1 || !glow2)
            return true;
        glow1->mVisible = true;
        glow2->mVisible = true;
        // One of the two equal fades carries the event, so a single bomb is released per round.
        BossParts::fade(*glow1, 200.0f, 1, names.endAlphaSphere, this);
        BossParts::fade(*glow2, 200.0f, 1);
    } else if (name == names.endAlphaSphere) {
        if (hasPart(names.upWing))
            releaseSphere(side);
    } else if (name == names.activateLaser) {
        activateLaser(side);
    } else if (name == names.endAlphaLaser) {
        const LaserParts& laser = mLasers[side];
        if (!laser.beam || !laser.beam2)
            return true;
        laser.beam->mVisible = true;
        laser.beam2->mVisible = true;
        // Starts the flicker: the second beam's fade in and fade out raise each other's event
        // until its modifiers are removed. The first beam stays steady meanwhile.
        onAction(names.alphaInLaser);
        addModifier(new TimerModifier(names.stopLaser, this, inc(3.0f)));
    } else if (name == names.alphaInLaser) {
        if (AbstractPart* laser2 = mLasers[side].beam2)
            BossParts::fade(*laser2, 1000.0f, 1, names.alphaOutLaser, this);
    } else if (name == names.alphaOutLaser) {
        if (AbstractPart* laser2 = mLasers[side].beam2)
            BossParts::fade(*laser2, 1300.0f, -1, names.alphaInLaser, this);
    } else if (name == names.stopLaser) {
        stopLaser(side);
    } else {
        return false;
    }
    return true;
}

void Boss9::onAction(const std::string& name)
{
    if (name == "arrived") {
        setSpeed(kDriftSpeed);
        // Drift and sway begin only now, so they do not disturb the entry flight.
        addModifier(new FlyAcrossScreen(this, 1.0f, &mDriftArea));
        addModifier(new EllipseModifier(this, 40.0f, 10.0f, 90.0f));
        onAction(mNames[Right].showSphere);
        onAction(mNames[Left].showSphere);
        AbstractPart* fires[] = {findPart("fire1"), findPart("fire2"), findPart("fire3")};
        // The three flames pulse together or not at all.
        if (fires[0] && fires[1] && fires[2]) {
            for (AbstractPart* flame : fires)
                flame->addModifier(new ScaleModifier(-1, flame, 1.0f, 0.4f, 1.0f));
        }
    } else if (name == "change-angle-rocket") {
        changeRocketAngles();
        addModifier(new TimerModifier("change-angle-rocket", this, 0.5f));
    } else if (name == "destroy-ship") {
        mStages.reach(5, "boss-9 burning hull");
        // This loop hides the hull part too, since its name is not among the lights, so the hull
        // has to be shown after it.
        for (const auto& part : getParts()) {
            bool keep = false;
            for (const char* light : kHullLights)
                keep = keep || part->mName == light;
            if (!keep)
                part->mVisible = false;
        }
        if (mDeadBody) {
            mDeadBody->mVisible = true;
            mDeadBody->mCanDamage = true;
        }
        for (PlatformChild& turret : mTurrets) {
            if (turret)
                turret.get()->mVisible = false;
        }
    } else {
        // A name that neither side knows is ignored.
        for (Side side : {Right, Left}) {
            if (sideEvent(name, side))
                return;
        }
    }
}

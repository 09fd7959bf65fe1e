/*
 * Drives a large two-sided enemy through named events. Each side keeps its state in a SideRecord
 * and shares its handlers with the other: a timer or a finished wing swing reaches onAction, which
 * looks up the name and runs the handler on that side's record. The wing cycle goes from lamps to
 * blinking, opening, five launches, closing and back to the lamps, while guns and rockets arm
 * their own next shots. Parts are reached through mRoles, where null means the part is gone, so
 * handlers test the entry first. initBody must load the parts before the roles can be resolved.
 */
#include "enemy/mite.h"

#include "enemy/enemyfire.h"

#include "enemy/behaviour/curve.h"
#include "enemy/behaviour/curvesimple.h"
#include "enemy/distractship.h"
#include "enemy/part/abstractpart.h"
#include "enemy/part/gun.h"
#include "game.h"
#include "helper/datanumber.h"
#include "helper/enemycreator.h"
#include "helper/stream.h"
#include "helper/weaponcreator.h"
#include "hge/hgeanim.h"
#include "hge/hgeparticle.h"
#include "hge/hgesprite.h"
#include "log.h"
#include "modifier/timermodifier.h"
#include "resourcemanager.h"
#include "weapondescription.h"

#include <hge.h>

#include <unordered_map>

namespace {

constexpr float kLightStep = 0.5f;
constexpr float kBlinkStep = 0.4f;
// The count has to be odd. onBlink flips the lamps, so seven flips turn five lit lamps dark and
// lightUp can start again from the first one. After an even count they would still be lit, and the
// next lightUp would go straight to blinking.
constexpr int kBlinks = 7;
// The last blink falls at 7 * 0.4 = 2.8 s, so the wing starts to open 0.4 s after it.
constexpr float kOpenAfterBlinks = 3.2f;
constexpr float kWingSpeed = 25.0f;
constexpr float kWingSwing = 80.0f;
constexpr float kLaunchGap = 1.0f;
constexpr float kGunGap = 0.3f;
constexpr float kGunPause = 10.0f;
constexpr float kShipSpeed = 180.0f;
constexpr float kShipHealth = 7.0f;
constexpr float kShipShotDelay = 2.0f;
constexpr float kShipGoAway = 17.0f;
constexpr float kShipHoverWidth = 12.0f;
constexpr float kShipHoverHeight = 7.0f;
constexpr float kCruiseSpeed = 40.0f;
// The Mite leaves when its top passes this or its bottom rises above -600.
constexpr float kBottomLimit = 1024.0f;
constexpr float kTopLimit = -600.0f;

// A registered weapon description that the Mite cannot do without.
WeaponDescription* mustHaveWeapon(const char* name)
{
    WeaponDescription* weapon = ResourceManager::instance()->getWeapon(name);
    if (!weapon)
        LOG_FATAL("Can not find weapon name " << DataNumber::named(name));
    return weapon;
}

std::string event(const char* stem, const std::string& side)
{
    return std::string(stem) + side;
}

}  // namespace

// ------------------------------------------------------------------ events

struct Mite::Event
{
    Handler handler;
    // An index and not a record, because one static event table serves every Mite while the
    // records belong to a single one.
    int side;
};

// Fills in what differs between the sides; weapons, effects and muzzle points follow in initBody.
// The event names built here must match the keys that onAction builds, because onAction drops an
// unknown name without a word and the chain waiting on it would stop.
Mite::Mite()
{
    mDropCode = 14;
    for (int s = Left; s <= Right; ++s) {
        SideRecord& side = mSides[s];
        side.side = static_cast<Side>(s);
        side.name = s == Left ? "left" : "right";
        // Lamps 0 to 4 belong to the left side and 5 to 9 to the right.
        side.firstLight = s == Left ? 0 : kLightsPerSide;
        side.openDirection = s == Left ? 1 : -1;
        side.closeDirection = -side.openDirection;
        side.light = event("light-", side.name);
        side.blink = event("blink-", side.name);
        side.open = event("open-", side.name);
        side.finishOpen = event("finish-open-", side.name);
        side.close = event("close-", side.name);
        side.closeFinish = "close-wing-" + side.name + "-finish";
        side.destroyWing2 = "destroy-wing-" + side.name + "2";
        side.shotGun = event("shot-gun-", side.name);
        side.rocketSimple = event("shot-rocket-simple-", side.name);
        side.rocketHoming = event("shot-rocket-homing-", side.name);
        side.soundOpen = event("mite-open-", side.name);
        side.soundClose = event("mite-close-", side.name);
    }
    SideRecord& left = mSides[Left];
    left.launch = {123.0f, 133.0f, 0};
    left.control1 = {-20.0f, 120.0f, 0};
    left.control2 = {-10.0f, 315.0f, 0};
    left.launchAngle = 180.0f;
    left.steamStart = {-90.0f, 41.0f, 0};
    SideRecord& right = mSides[Right];
    right.launch = {450.0f, 130.0f, 0};
    right.control1 = {630.0f, 120.0f, 0};
    right.control2 = {625.0f, 315.0f, 0};
    right.launchAngle = 0.0f;
    right.steamStart = {381.0f, 41.0f, 0};
    // The slots spread outward from the middle: 640 up to 960 on the right, 406 down to 86 on the
    // left. launchShip hands them on without adding the Mite's origin, unlike the launch and
    // control points above, which are offsets.
    for (int i = 0; i < kShipsPerOpening; ++i) {
        right.slots[i] = {640.0f + 80.0f * static_cast<float>(i), 446.0f, 0};
        left.slots[i] = {406.0f - 80.0f * static_cast<float>(i), 448.0f, 0};
    }
}

Mite::~Mite()
{
    removeSideEffects(Right);
    removeSideEffects(Left);
    // Pairs with addPausable at the end of initBody, so that the game does not keep a pointer to a
    // destroyed Mite.
    Game::instance()->removePausable(this);
}

void Mite::onAction(const std::string& name)
{
    // Built once: event name -> step and side.
    static const std::unordered_map<std::string, Event> kEvents = [] {
        std::unordered_map<std::string, Event> events;
        const struct
        {
            const char* stem;
            Handler handler;
        } perSide[] = {
            {"light-", &Mite::onLight},
            {"blink-", &Mite::onBlink},
            {"open-", &Mite::onOpen},
            {"finish-open-", &Mite::onFinishOpen},
            {"close-", &Mite::onClose},
            {"shot-gun-", &Mite::onShotGun},
            {"shot-rocket-simple-", &Mite::onRocketSimple},
            {"shot-rocket-homing-", &Mite::onRocketHoming},
        };
        for (int s = Left; s <= Right; ++s) {
            const std::string side = s == Left ? "left" : "right";
            for (const auto& entry : perSide)
                events[entry.stem + side] = {entry.handler, s};
            // These two names carry the side in the middle, so the stem loop above cannot build
            // them.
            events["close-wing-" + side + "-finish"] = {&Mite::onCloseFinish, s};
            events["destroy-wing-" + side + "2"] = {&Mite::onDestroyWing2, s};
        }
        // onFinishCurve ignores its record, so Left merely fills the field.
        events["finish-curve"] = {&Mite::onFinishCurve, Left};
        events["stop-scale-down"] = {&Mite::onStopScaleDown, Left};
        return events;
    }();
    const auto found = kEvents.find(name);
    if (found != kEvents.end())
        (this->*found->second.handler)(mSides[found->second.side]);
}

// --------------------------------------------------------------------- init

void Mite::init(const EnemyDescription& description)
{
    mHealth = description.mHealth;
    mMaxHealth = description.mHealth;
    setSpeed(description.mSpeed);
    initBody(kPartsFile);

    std::unique_ptr<CurveSimple> entry = EnemyCreator::createCurveSimple(description.mCurve, description, this, false);
    // The end of the entry path comes back to onAction under this id, and onFinishCurve then
    // starts the second path.
    entry->setId("finish-curve");
    entry->setListener(this);
    addBehaviour(std::move(entry));

    // These fields are copied because onFinishCurve builds the second path from mDescription long
    // after this call has returned.
    mDescription.mDelay = description.mDelay;
    mDescription.mInterval = description.mInterval;
    mDescription.mClock = description.mClock;
    mDescription.mShape = description.mShape;
    mDescription.mCurveEx = description.mCurveEx;
}

void Mite::initBody(const std::string& partsFile)
{
    EnemyCreator::loadParts(this, partsFile);
    mRadius /= 2.0f;
    // Roles are looked up among the loaded parts, so this has to follow loadParts.
    resolveRoles();

    ResourceManager* resources = ResourceManager::instance();
    mEngine.reset(resources->getAnimation("mite-engine", true));
    mEngine->Play();
    mLightSprite = resources->getSprite("mite-red-light");
    // Each side's lamps form a column that rises in steps of 6, from y 219 to 195. Lamp 7, for
    // example, has step 2 and sits on the right at (489, 207).
    for (int i = 0; i < 2 * kLightsPerSide; ++i) {
        const int step = i % kLightsPerSide;
        mLights[i] = Light{i < kLightsPerSide ? 85.0f : 489.0f, 219.0f - 6.0f * static_cast<float>(step), false};
    }

    arm(mSides[Right].light, 3.0f);
    arm(mSides[Left].light, 3.0f);
    initGunPoints();
    WeaponDescription* gun = mustHaveWeapon("mite-shot-gun");
    for (SideRecord& side : mSides) {
        side.shipsLaunched = 0;
        side.gunShot = 0;
        side.gun = std::make_unique<WeaponDescription>(*gun);
        // fireGun takes the front barrel of set 1 without checking, so that set must hold one. Its
        // position here is a placeholder that fireGun overwrites before each shot.
        side.gun->mBarrels.clear();
        side.gun->mBarrels[1].push_back(Barrel{0.0f, 0.0f, 90.0f, -1.0f});
        side.simpleRocket = mustHaveWeapon(side.side == Left ? "mite-rocket-simple-left" : "mite-rocket-simple-right");
        side.homingRocket = mustHaveWeapon(side.side == Left ? "mite-rocket-homing-left" : "mite-rocket-homing-right");
    }
    // The first shots are staggered, guns at 4 and 5 s and rockets at 9, 10, 12 and 14 s; after
    // that each handler arms its own successor.
    arm(mSides[Right].shotGun, 4.0f);
    arm(mSides[Left].shotGun, 5.0f);
    arm(mSides[Left].rocketSimple, 9.0f);
    arm(mSides[Left].rocketHoming, 10.0f);
    arm(mSides[Right].rocketSimple, 12.0f);
    arm(mSides[Right].rocketHoming, 14.0f);

    mDestructionCount = 0;
    const struct
    {
        const char* animation;
        float x, y;
        bool fire;
    } decorations[kDecorations] = {
        {"mite-turbine-fire", 388.0f, 0.0f, true},
        {"mite-turbine-fire", 194.0f, 0.0f, true},
        {"mite-turbine", 348.0f, -2.0f, false},
        {"mite-turbine", 155.0f, -2.0f, false},
    };
    for (int i = 0; i < kDecorations; ++i) {
        Decoration& decoration = mDecorations[i];
        decoration.x = decorations[i].x;
        decoration.y = decorations[i].y;
        decoration.animation.reset(resources->getAnimation(decorations[i].animation, true));
        if (decorations[i].fire) {
            decoration.animation->SetHotSpot(66.0f, 198.0f);
            decoration.animation->Play();
            // A hidden fire is neither stepped by update nor drawn by render, so its animation
            // stands still until it is shown.
            decoration.shown = false;
        } else {
            decoration.shown = true;
        }
    }
    // The second turbine rests a few blades on from the first.
    mDecorations[Turbine2].animation->SetFrame(5);
    mSides[Right].steam.reset(resources->getParticle("mite-steam-right", true));
    mSides[Left].steam.reset(resources->getParticle("mite-steam-left", true));
    Game::instance()->addPausable(this);
}

// Lays out two rows per side, 7 muzzles at y 247 and 10 at y 255, which together fill all kMuzzles
// = 17 entries. The sides mirror each other about x 289.5, and the index order runs outward, which
// is the order in which fireGun sweeps them.
void Mite::initGunPoints()
{
    SideRecord& right = mSides[Right];
    SideRecord& left = mSides[Left];
    for (int k = 0; k < 7; ++k) {
        right.muzzles[k] = {382.0f + 10.0f * static_cast<float>(k), 247.0f, 0};
        left.muzzles[k] = {197.0f - 10.0f * static_cast<float>(k), 247.0f, 0};
    }
    for (int k = 0; k < 10; ++k) {
        right.muzzles[7 + k] = {377.0f + 10.0f * static_cast<float>(k), 255.0f, 0};
        left.muzzles[7 + k] = {202.0f - 10.0f * static_cast<float>(k), 255.0f, 0};
    }
}

// The returned view points into a static array and so stays valid after the call. The role is used
// as an index unchecked and must lie between 0 and kRoleCount - 1.
std::string_view Mite::roleName(int role)
{
    static const std::array<std::string, kRoleCount> kNames = [] {
        std::array<std::string, kRoleCount> names;
        // The stems must stand in the order of SideRole, since their index is the role. With 11
        // roles to a side, role 12 is the right side's WingBad and becomes "mite-wing-right-bad".
        const char* const stems[kSideRoles] = {"mite-wing-%-ok",   "mite-wing-%-bad",   "mite-wing-%-dead",
                                               "mite-gun-%-ok",    "mite-gun-%-bad",    "mite-gun-%-dead",
                                               "mite-rocket-%-ok", "mite-rocket-%-bad", "mite-rocket-%-dead",
                                               "mite-gun-%-upper", "mite-gun-%-damaged"};
        for (int s = Left; s <= Right; ++s) {
            for (int r = 0; r < kSideRoles; ++r) {
                std::string name = stems[r];
                name.replace(name.find('%'), 1, s == Left ? "left" : "right");
                names[sideRole(static_cast<Side>(s), static_cast<SideRole>(r))] = name;
            }
        }
        names[EyeOk] = "mite-eye-ok";
        names[EyeBad] = "mite-eye-bad";
        names[EyeDead] = "mite-eye-dead";
        return names;
    }();
    return kNames[role];
}

void Mite::resolveRoles()
{
    for (int r = 0; r < kRoleCount; ++r)
        mRoles[r] = findPart(roleName(r));
    for (int s = Left; s <= Right; ++s) {
        // An upper gun that is not an aiming gun has nothing to stop.
        mUpperGuns[s] = dynamic_cast<Gun*>(mRoles[sideRole(static_cast<Side>(s), UpperGun)]);
    }
}

// Compares addresses, not names. Parts that play no role in the script give -1.
int Mite::roleOf(const AbstractPart& part) const
{
    for (int r = 0; r < kRoleCount; ++r) {
        if (mRoles[r] == &part)
            return r;
    }
    return -1;
}

// Clears each handle to a part that is going away, so that later events find null and not a
// dangling pointer. Returning early for a part without a role is enough, because mUpperGuns is
// filled from mRoles and cannot hold such a part.
void Mite::partRemoved(const AbstractPart& part)
{
    const int r = roleOf(part);
    if (r < 0)
        return;
    mRoles[r] = nullptr;
    for (Gun*& gun : mUpperGuns) {
        if (gun == &part)
            gun = nullptr;
    }
}

void Mite::arm(const std::string& name, float seconds)
{
    addModifier(new TimerModifier(name, this, seconds));
}

void Mite::show(int role)
{
    // The part for this role may already have been removed.
    if (mRoles[role])
        mRoles[role]->mVisible = true;
}

Mite::Side Mite::sideFromText(std::string_view text, std::string_view where)
{
    if (text == "left")
        return Left;
    if (text != "right")
        LOG_FATAL(where << ": side " << DataNumber::quoted(text) << " is neither \"left\" nor \"right\"");
    return Right;
}

// ------------------------------------------------------------ frame steps

void Mite::update(float dt)
{
    if (hgeParticleSystem* steam = mSides[Left].steam.get()) {
        steam->Update(dt);
        steam->MoveTo(mX - 90.0f, mY + 41.0f);
    }
    if (hgeParticleSystem* steam = mSides[Right].steam.get()) {
        steam->Update(dt);
        steam->MoveTo(mX + 90.0f, mY + 41.0f);
    }
    if (mDecorations[TurbineFire1].shown)
        mDecorations[TurbineFire1].animation->Update(dt);
    mDecorations[Turbine2].animation->Update(dt);
    mDecorations[Turbine1].animation->Update(dt);
    if (mDecorations[TurbineFire2].shown)
        mDecorations[TurbineFire2].animation->Update(dt);
    // The Mite leaves by its own limits, not for being off the screen.
    updateCommon(dt, false);
    // Read after updateCommon, so the limit test and the side effects placed below use the Mite's
    // position as this frame leaves it.
    const hgeRect& rect = getBoundingRect();
    if (rect.y1 > kBottomLimit || rect.y2 < kTopLimit)
        mDead = true;
    mEngine->Update(dt);
    for (SideEffect& effect : mSideEffects) {
        if (effect.animation)
            effect.animation->Update(dt);
        if (effect.particles) {
            effect.particles->Update(dt);
            effect.particles->MoveTo(rect.x1 + effect.x, rect.y1 + effect.y);
        }
    }
}

void Mite::render()
{
    const float left = originX();
    const float top = originY();
    // Drawn before renderCommon so that the flames lie behind the body; the turbines, engine,
    // lamps, side effects and steam follow it and lie on top.
    for (const int fire : {TurbineFire1, TurbineFire2}) {
        const Decoration& decoration = mDecorations[fire];
        if (decoration.shown)
            decoration.animation->RenderEx(left + decoration.x, top + decoration.y, 0.0f, mScale);
    }
    renderCommon();
    for (const int turbine : {Turbine2, Turbine1}) {
        const Decoration& decoration = mDecorations[turbine];
        decoration.animation->Render(left + decoration.x, top + decoration.y);
    }
    mEngine->Render(left + 256.0f, top + 2.0f);
    for (const Light& light : mLights) {
        if (light.lit)
            mLightSprite->Render(left + light.x, top + light.y);
    }
    for (const SideEffect& effect : mSideEffects) {
        if (effect.animation)
            effect.animation->Render(left + effect.x, top + effect.y);
        // Particles were already placed by MoveTo in update, so no offset is passed here, unlike
        // for the animation.
        if (effect.particles)
            effect.particles->Render();
    }
    for (const Side side : {Left, Right}) {
        if (mSides[side].steam)
            mSides[side].steam->Render();
    }
}

void Mite::process()
{
    checkParts();
    processModifiers();
    stepBehaviours();
    // Comes last so that health lost during the steps above is dealt with in the same call.
    processPartDeaths();
}

// ------------------------------------------------------------------ script

void Mite::onFinishCurve(SideRecord&)
{
    // The entry path runs at the description's speed; from here on the Mite cruises at 40.
    setSpeed(kCruiseSpeed);
    addBehaviour(EnemyCreator::createCurveSimple(mDescription.mCurveEx, mDescription, this, true));
}

void Mite::onLight(SideRecord& side)
{
    lightUp(side);
}

void Mite::onBlink(SideRecord& side)
{
    for (int i = side.firstLight; i < side.firstLight + kLightsPerSide; ++i)
        mLights[i].lit = !mLights[i].lit;
}

void Mite::onOpen(SideRecord& side)
{
    // Once the intact wing is gone the handler returns without arming anything, and that ends this
    // side's cycle of lamps, launches and closing. onFinishOpen, onClose and onCloseFinish stop
    // the same way.
    AbstractPart* wing = mRoles[sideRole(side.side, WingOk)];
    if (!wing)
        return;
    Stream::instance()->playEffect(side.soundOpen, false, true);
    // The swing runs on the wing itself: a wing destroyed at once takes its
    // swing with it.
    wing->addRotationLimitModifier(wing, kWingSpeed, kWingSwing, side.openDirection, this, side.finishOpen);
}

// Reached first from the finished swing and then from its own timer, so the five ships leave 0, 1,
// 2, 3 and 4 s after the wing has opened. The fifth resets the counter for the next opening and
// starts the closing at once.
void Mite::onFinishOpen(SideRecord& side)
{
    if (!mRoles[sideRole(side.side, WingOk)])
        return;
    // Must run before the counter goes up, because launchShip uses shipsLaunched as the slot
    // index.
    mChildren.push_back(launchShip(side));
    if (++side.shipsLaunched == kShipsPerOpening) {
        side.shipsLaunched = 0;
        onClose(side);
    } else {
        arm(side.finishOpen, kLaunchGap);
    }
}

void Mite::onClose(SideRecord& side)
{
    AbstractPart* wing = mRoles[sideRole(side.side, WingOk)];
    if (!wing)
        return;
    Stream::instance()->playEffect(side.soundClose, false, true);
    // The same swing as in onOpen with the opposite sign, which brings the wing back to where it
    // began.
    wing->addRotationLimitModifier(wing, kWingSpeed, kWingSwing, side.closeDirection, this, side.closeFinish);
}

void Mite::onCloseFinish(SideRecord& side)
{
    if (!mRoles[sideRole(side.side, WingOk)])
        return;
    // Starts the next countdown: the first lamp lights at once, without the 3 s wait of the first
    // round.
    lightUp(side);
    if (side.steam)
        side.steam->FireAt(side.steamStart.x, side.steamStart.y);
}

void Mite::onDestroyWing2(SideRecord& side)
{
    // Nothing is removed here; the negative health leaves the part to the death handling in
    // process.
    if (AbstractPart* bad = mRoles[sideRole(side.side, WingBad)])
        bad->mHealth = -1.0f;
}

void Mite::onShotGun(SideRecord& side)
{
    fireGun(side);
}

void Mite::onRocketSimple(SideRecord& side)
{
    fireRocket(side, side.simpleRocket, "mite-rocket-simple");
    // The next rocket is armed here and not in fireRocket, so an outside call to fireSimpleRocket
    // fires once and leaves this rhythm alone. Each point of mDifficulty lengthens the wait by
    // half a second: at 2 it lies between 2.5 and 4 s.
    arm(side.rocketSimple, mHge->Random_Float(1.5f, 3.0f) + 0.5f * Game::instance()->mDifficulty);
}

void Mite::onRocketHoming(SideRecord& side)
{
    fireRocket(side, side.homingRocket, "mite-rocket-homing");
    arm(side.rocketHoming, mHge->Random_Float(3.0f, 5.0f) + 0.5f * Game::instance()->mDifficulty);
}

// ------------------------------------------------------------------ lights

void Mite::lightUpSide(Side side)
{
    lightUp(mSides[side]);
}

// Lights one lamp per call and arms the next call; the call that finds all five lit starts the
// blinking and the opening instead. From the first event at 3 s the lamps come on at 3, 3.5, 4,
// 4.5 and 5 s, the sixth call falls at 5.5 s, and the wing opens at about 8.7 s.
void Mite::lightUp(SideRecord& side)
{
    for (int i = side.firstLight; i < side.firstLight + kLightsPerSide; ++i) {
        if (!mLights[i].lit) {
            mLights[i].lit = true;
            arm(side.light, kLightStep);
            return;
        }
    }
    scheduleBlinks(side.side);
    arm(side.open, kOpenAfterBlinks);
}

void Mite::scheduleBlinks(Side side)
{
    const SideRecord& record = mSides[side];
    // All seven timers are armed at once under the same name, at 0.4, 0.8 and so on up to 2.8 s.
    for (int i = 1; i <= kBlinks; ++i)
        arm(record.blink, kBlinkStep * static_cast<float>(i));
}

// ------------------------------------------------------------------- ships

std::shared_ptr<DistractShip> Mite::launchRightDistractShip()
{
    // The ship is only returned: the caller has to keep it, and shipsLaunched does not move.
    // onFinishOpen does both for the Mite's own launches.
    return launchShip(mSides[Right]);
}

std::shared_ptr<DistractShip> Mite::launchLeftDistractShip()
{
    return launchShip(mSides[Left]);
}

std::shared_ptr<DistractShip> Mite::launchShip(SideRecord& side)
{
    const float left = originX();
    const float top = originY();
    auto ship = std::make_shared<DistractShip>("distract-ship-darkblue", kShipSpeed, kShipHealth);
    if (side.launchAngle != 0.0f)
        ship->setAngle(side.launchAngle);
    ship->setPosition(left + side.launch.x, top + side.launch.y);
    ship->mExplosionName = "distract-ship-explosion";
    ship->setWeapons("shot-blue");
    ship->mShotDelay = kShipShotDelay;
    // Stays in its slot: the level never sends it away.
    ship->mFlyBack = false;
    std::vector<std::vector<PathPoint>> groups(1);
    // The offsets are turned into fixed points with the origin at this moment, so the path does
    // not follow the Mite afterwards. With the origin at (100, 50) a right-hand ship starts at
    // (550, 180).
    groups[0] = {PathPoint{left + side.launch.x, top + side.launch.y, 0},
                 PathPoint{left + side.control1.x, top + side.control1.y, 0},
                 PathPoint{left + side.control2.x, top + side.control2.y, 0}};
    auto curve = std::make_unique<Curve>(ship.get(), true, std::move(groups));
    // shipsLaunched stays between 0 and 4, because onFinishOpen resets it on reaching
    // kShipsPerOpening; a larger value would read past the slots.
    curve->path().setFormation("", side.slots[side.shipsLaunched]);
    curve->path().mEllipseWidth = kShipHoverWidth;
    curve->path().mEllipseHeight = kShipHoverHeight;
    ship->addBehaviour(std::move(curve));
    // The ship is its own listener, so this timer does not depend on the Mite.
    ship->addModifier(new TimerModifier("go-away", ship.get(), kShipGoAway));
    return ship;
}

// ------------------------------------------------------------ guns, rockets

void Mite::fireRightGun()
{
    fireGun(mSides[Right]);
}

void Mite::fireLeftGun()
{
    fireGun(mSides[Left]);
}

void Mite::fireSimpleRocket(Side side)
{
    SideRecord& record = mSides[side];
    fireRocket(record, record.simpleRocket, "mite-rocket-simple");
}

void Mite::fireHomingRocket(Side side)
{
    SideRecord& record = mSides[side];
    fireRocket(record, record.homingRocket, "mite-rocket-homing");
}

// Fires one shot from the current muzzle and arms the next. A sweep is 17 shots 0.3 s apart, about
// 4.8 s, followed by a 10 s pause. Since each call arms a timer, a call through fireRightGun or
// fireLeftGun also starts a chain of its own.
void Mite::fireGun(SideRecord& side)
{
    Barrel& barrel = side.gun->mBarrels[1].front();
    // Writing to the barrel is possible only because each side has its own copy of the
    // description; in the registered one the change would reach every user.
    barrel.mX = side.muzzles[side.gunShot].x;
    barrel.mY = side.muzzles[side.gunShot].y;
    ShotRequest request = newShotRequest();
    request.mDescription = side.gun.get();
    WeaponList shots = WeaponCreator::createEnemyShots(request);
    addShots(shots);
    if (++side.gunShot == kMuzzles) {
        side.gunShot = 0;
        arm(side.shotGun, kGunPause);
    } else {
        arm(side.shotGun, kGunGap);
    }
}

void Mite::fireRocket(SideRecord&, const WeaponDescription* description, const char* sound)
{
    Stream::instance()->playEffect(sound, false, false);
    ShotRequest request = newShotRequest();
    // The request takes a non-const pointer. It refers to the registered rocket, which other
    // carriers share, so a write through it would reach them too.
    request.mDescription = const_cast<WeaponDescription*>(description);
    WeaponList shots = WeaponCreator::createEnemyShots(request);
    addShots(shots);
}

void Mite::fire(float dt, WeaponList& shots)
{
    // This flag holds back only the weapons handled here; the guns and rockets driven by timers do
    // not test it in fireGun or fireRocket.
    if (!mMayShoot)
        return;
    EnemyFire::eachDue(*this, dt, [&](WeaponDescription& weapon) {
        ShotRequest request = newShotRequest();
        request.mDescription = &weapon;
        WeaponList made = WeaponCreator::createEnemyShots(request);
        // splice moves the new shots over without copying them and leaves made empty.
        shots.splice(shots.end(), made);
        if (weapon.mName == "mite-laser")
            addMuzzleFlashes(request);
    });
}

// ------------------------------------------------------------ side effects

void Mite::removeSideEffects(Side side)
{
    // Erasing an entry also frees the particles and animation it owns.
    std::erase_if(mSideEffects, [side](const SideEffect& effect) { return effect.side == side; });
}

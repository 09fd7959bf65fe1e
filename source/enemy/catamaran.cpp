/*
 * Flies in, fights and breaks up on named timers and part deaths. init loads the parts, stores a
 * pointer to each in mRoles and arms the first timers; onAction receives their names, fires or
 * changes state, and often arms the next one. hitBy only lowers part health; process walks the
 * parts, and onPartDeath turns each loss into wrecks, smoke, recoil or the cabin jump. A null
 * entry in mRoles means the part is gone, and the salvo, gun and wreck logic branches on that. The
 * end is a chain: the trigger part dies, the cabin leaves, a timer drains the wreck, and its death
 * kills the enemy.
 */
#include "enemy/catamaran.h"

#include "enemy/behaviour/ellipseway.h"
#include "enemy/cabin.h"
#include "enemy/enemydescription.h"
#include "enemy/enemyfire.h"
#include "enemy/enemymoves.h"
#include "enemy/hitgate.h"
#include "enemy/part/abstractpart.h"
#include "enemy/parthits.h"
#include "enemy/particletrail.h"
#include "entity/entity.h"
#include "helper/enemycreator.h"
#include "helper/explosioncreator.h"
#include "log.h"
#include "modifier/easequintout.h"
#include "modifier/followedbypoints.h"
#include "modifier/movemodifierease.h"
#include "modifier/timermodifier.h"
#include "weapon/abstractweapon.h"

#include <hge.h>

#include <string_view>

namespace {

// Indexed by Role, so the order must match the enum exactly. A missing entry would be a null
// pointer, which findPart cannot take as a string_view.
constexpr const char* kRoleNames[Catamaran::RoleCount] = {
    "catamaran-body",
    "catamaran-body-damaged",
    "catamaran-cabin",
    "need-jump-cabin",
    "catamaran-rocket-left",
    "catamaran-rocket-right",
    "catamaran-rocket-left-damaged",
    "catamaran-rocket-right-damaged",
    "gun",
    "gun-damaged",
    "gun-down",
    "gun-down-damaged",
};

constexpr const char* kSmoke = "laser-triple-smoke";
constexpr const char* kFlame = "flame-gun-catamaran";
constexpr const char* kSmallGun = "shot-catamaran-small-gun";
// Seconds between the shots of one salvo: four shots at 0.15 span 0.45 s, then the pod rests for a
// random 2 to 4 s.
constexpr float kSalvoGap = 0.15f;
constexpr int kSalvoShots = 4;
constexpr float kRecoilSpeed = 300.0f;
constexpr float kRecoilSeconds = 2.0f;
// Used for both halves of the lower gun's cycle: 1.5 s firing, 1.5 s silent.
constexpr float kGunBurst = 1.5f;
constexpr float kLeaveSpeed = 100.0f;

// Pixels from the catamaran's top-left corner, as addEffect takes them.
struct Offset
{
    float x;
    float y;
};

}  // namespace

// One rocket pod: its salvo, its wreck and where the hull smokes when it goes.
struct Catamaran::Side
{
    Role pod;
    // The opposite pod. If its handle is already null when this pod dies, both are gone and the
    // whole hull switches to its damaged look.
    Role other;
    Role wreck;
    // Completed with one digit, 1 to 4, it is both the weapon that fireNamed looks up and the
    // timer name that onAction parses, so the two must stay the same.
    const char* salvoStem;
    // Seconds from init to the first shot. With 1.0 on the right and 2.5 on the left the pods
    // start out of step.
    float firstSalvo;
    float recoilHeading;
    std::array<Offset, 2> smoke;
    // When false, flameAt is not read; the left pod leaves it at zero for that reason.
    bool flame;
    Offset flameAt;
};

namespace {

const Catamaran::Side kLeft{Catamaran::RocketLeft,
                            Catamaran::RocketRight,
                            Catamaran::RocketLeftDamaged,
                            "shot-catamaran-rocket-left-",
                            2.5f,
                            0.0f,
                            {{{38.0f, 29.0f}, {44.0f, 45.0f}}},
                            false,
                            {0.0f, 0.0f}};
const Catamaran::Side kRight{Catamaran::RocketRight,
                             Catamaran::RocketLeft,
                             Catamaran::RocketRightDamaged,
                             "shot-catamaran-rocket-right-",
                             1.0f,
                             180.0f,
                             {{{134.0f, 33.0f}, {142.0f, 43.0f}}},
                             true,
                             {127.0f, 42.0f}};

// The rules of the walk: no bonus, the path runs on.
PartDeathRule deathRule()
{
    PartDeathRule rule;
    rule.bonus = false;
    // With the default of true, explodePart would clear the behaviours at the first lost non-head
    // part and leave the catamaran hovering, although it is built to lose parts and carry on.
    rule.stopPath = false;
    return rule;
}

}  // namespace

Catamaran::Catamaran() = default;

// Defined here because the header only forward-declares Entity, and destroying mEffects needs the
// full type.
Catamaran::~Catamaran() = default;

void Catamaran::init(const EnemyDescription& description)
{
    // No shell: every hit goes to the parts.
    mMaxHealth = -10.0f;
    // Below zero rather than zero: takeDamage returns at once for negative health, and checkParts
    // clears the shell flag at zero or less.
    mHealth = -10.0f;
    setSpeed(description.mSpeed);
    EnemyCreator::loadParts(this, kPartsFile);
    // Has to follow loadParts. A name absent from the part file leaves a null handle, which is
    // then treated like a part already lost.
    for (int role = 0; role < RoleCount; ++role)
        mRoles[role] = findPart(kRoleNames[role]);
    if (AbstractPart* cabin = mRoles[CabinPart])
        cabin->mAngle = 90.0f;
    if (AbstractPart* gun = mRoles[Gun]) {
        // This gun receives its plasma in switchToDamagedBody, once both pods are gone.
        gun->setWeapons("");
        gun->mAngle = 90.0f;
    }
    // Keeps the intact hull out of findNearestTarget. CatamaranHits also takes no health from it,
    // so it is hidden by switchToDamagedBody rather than shot down.
    if (AbstractPart* body = mRoles[Body])
        body->mCanDamage = false;
    placeAboveScreen();
    // Two ways in, each ending in its own event: the glide reports "arrived-ease" and goes on to
    // hover and wander, the run to a point reports "arrived" and goes on to an ellipse.
    if (!description.mBehaviour.empty()) {
        EnemyMoves::glideIn(*this, mSpeed, mHge->Random_Float(2.0f, 4.5f), "arrived-ease");
    } else {
        // A copy, because the description is const and an empty list gets a fallback point.
        std::vector<PathPoint> points = description.mShapePoints;
        if (points.empty()) {
            LOG_WARNING("point list is empty for catamaran.");
            points.push_back(PathPoint{mHge->Random_Float(200.0f, 800.0f), -200.0f, 0});
        }
        // Takes the x of the first point at once and keeps the height from placeAboveScreen, so
        // start and target share one x. Points after the first are not used.
        setPosition(points.front().x, mY);
        auto* arrive = new FollowedByPoints({PathPoint{points.front().x, points.front().y, 0}}, this);
        arrive->setId("arrived");
        arrive->setListener(this);
        addModifier(arrive);
    }
    mMayShoot = true;
    arm(std::string(kRight.salvoStem) + "1", kRight.firstSalvo);
    arm(std::string(kLeft.salvoStem) + "1", kLeft.firstSalvo);
    // A delay of zero or less arms no departure.
    if (description.mDelayBeforeGoAway > 0.0f)
        arm("go-away", description.mDelayBeforeGoAway);
}

void Catamaran::arm(const std::string& name, float seconds)
{
    addModifier(new TimerModifier(name, this, seconds));
}

void Catamaran::show(Role role)
{
    if (AbstractPart* part = mRoles[role])
        part->mVisible = true;
}

// Runs before the part is deleted or handed out. Without it a handle would dangle, and the tests
// for a lost pod or gun would still find it present.
void Catamaran::partRemoved(const AbstractPart& part)
{
    for (AbstractPart*& handle : mRoles) {
        if (handle == &part)
            handle = nullptr;
    }
}

// ------------------------------------------------------------ frame steps

void Catamaran::update(float dt)
{
    // An effect keeps its own x and y on the hull, say 76 and 83, and follows only because its
    // offset is refreshed with the current corner on each update.
    for (const auto& effect : mEffects) {
        effect->mOffsetX = originX();
        effect->mOffsetY = originY();
        effect->update(dt);
    }
    updateCommon(dt);
}

void Catamaran::render()
{
    // Parts first, so smoke and flame lie over them.
    renderCommon();
    for (const auto& effect : mEffects)
        effect->render();
}

void Catamaran::process()
{
    static const PartDeathRule rule = deathRule();
    // PartDeathHook is a private base, so this converts to the hook only inside the class.
    processParts(rule, this);
    for (const auto& effect : mEffects)
        effect->process();
}

void Catamaran::fire(float dt, WeaponList& shots)
{
    // Covers the weapon set on the enemy itself, the small gun. Part weapons fire in updateCommon
    // and rocket salvos through fireNamed.
    if (mMayShoot)
        EnemyFire::timedFrom(*this, dt, shots, originX(), originY());
}

void Catamaran::addEffect(float x, float y, const char* particle)
{
    mEffects.push_back(ParticleTrail::make(particle, x, y, true));
}

// ------------------------------------------------------------ part deaths

bool Catamaran::walksHidden(const AbstractPart& part) const
{
    // The hidden trigger and the hidden wreck wear down under the spread
    // hits; skipped while hidden they would never die and the cabin would
    // never jump.
    return &part == mRoles[JumpCabin] || &part == mRoles[BodyDamaged];
}

// Called after the part's explosion and before partRemoved, so the dying part's own handle is
// still set while those of earlier losses are null. A null role never equals the address of a
// part, so lost roles fall through.
void Catamaran::onPartDeath(AbstractPart& part)
{
    if (&part == mRoles[RocketLeft]) {
        loseRocketPod(kLeft);
    } else if (&part == mRoles[RocketRight]) {
        loseRocketPod(kRight);
    } else if (&part == mRoles[Gun]) {
        show(GunDamaged);
        // The lower gun wakes when the top gun dies. This arms the first "stop-fire"; from then on
        // the two events arm each other.
        if (mRoles[GunDown]) {
            setWeapons(kSmallGun);
            arm("stop-fire", kGunBurst);
        }
        addEffect(76.0f, 83.0f, kSmoke);
        addEffect(76.0f, 83.0f, kFlame);
    } else if (&part == mRoles[GunDown]) {
        show(GunDownDamaged);
        addEffect(96.0f, 91.0f, kSmoke);
        addEffect(96.0f, 91.0f, kFlame);
        // Breaks the firing cycle. A "stop-fire" still pending needs no removal: it finds GunDown
        // null and arms nothing.
        removeModifierById("start-fire");
        removeWeapon(kSmallGun);
    } else if (&part == mRoles[BodyDamaged]) {
        if (AbstractPart* wreck = mRoles[GunDamaged])
            wreck->mDestroyed = true;
        // Ends the enemy whatever other parts are left.
        mDead = true;
    } else if (&part == mRoles[JumpCabin]) {
        jumpCabin();
    }
}

// If the left pod dies first, RocketRight is still set and the left wreck appears. When the right
// pod follows, RocketLeft is null and the damaged hull replaces everything. This holds within one
// walk too, since each handle is cleared before the next part is visited.
void Catamaran::loseRocketPod(const Side& side)
{
    if (!mRoles[side.other])
        switchToDamagedBody();
    else
        show(side.wreck);
    // The blast pushes the hull away from the lost pod.
    addModifier(new MoveModifierEase(this, new EaseQuintOut(kRecoilSpeed, kRecoilSeconds), side.recoilHeading));
    for (const Offset& smoke : side.smoke)
        addEffect(smoke.x, smoke.y, kSmoke);
    if (side.flame)
        addEffect(side.flameAt.x, side.flameAt.y, kFlame);
}

void Catamaran::switchToDamagedBody()
{
    show(BodyDamaged);
    // The damaged hull takes the place of the intact one and of any pod wreck, so they are hidden,
    // not destroyed, and blow up no second time.
    for (Role hidden : {Body, RocketRightDamaged, RocketLeftDamaged}) {
        if (AbstractPart* part = mRoles[hidden])
            part->mVisible = false;
    }
    if (AbstractPart* gun = mRoles[Gun])
        gun->setWeapons("shot-catamaran-plasma");
}

void Catamaran::jumpCabin()
{
    Cabin::Record record;
    record.sprite = "catamaran-cabin";
    record.hotSpotX = 4.0f;
    record.hotSpotY = 12.0f;
    record.solid = false;
    record.speed = 300.0f;
    record.offsetX = 113.0f;
    record.offsetY = 52.0f;
    record.spin = true;
    // Chosen by height: at y 600 the cabin drifts at heading 350, at y 300 at 190.
    record.driftHeading = mY > 512.0f ? 350.0f : 190.0f;
    record.childrenFirst = false;
    Cabin::release(*this, record);
    // Half a second's start for the cabin; the event then drains the wreck, whose death ends the
    // enemy.
    arm("explosion-ship", 0.5f);
    // The released cabin replaces the part, which must go or two would be seen.
    if (AbstractPart* cabin = mRoles[CabinPart])
        cabin->mDestroyed = true;
}

// ------------------------------------------------------------------ events

void Catamaran::salvo(const Side& side, int step)
{
    // A timer armed before the pod was lost still arrives here. Returning without arming another
    // ends that pod's chain.
    if (!mRoles[side.pod])
        return;
    // Step 2 on the left fires "shot-catamaran-rocket-left-2" and arms the same stem with 3; step
    // 4 goes back to 1 after the long pause.
    fireNamed(std::string(side.salvoStem) + std::to_string(step));
    if (step < kSalvoShots)
        arm(std::string(side.salvoStem) + std::to_string(step + 1), kSalvoGap);
    else
        arm(std::string(side.salvoStem) + "1", mHge->Random_Float(2.0f, 4.0f));
}

void Catamaran::onAction(const std::string& name)
{
    for (const Side* side : {&kLeft, &kRight}) {
        const std::string_view stem = side->salvoStem;
        // Matches the stem plus exactly one character: a name ending in "left-3" gives step 3. A
        // last character outside 1 to 4 is swallowed without a shot.
        if (name.size() == stem.size() + 1 && name.compare(0, stem.size(), stem) == 0) {
            const int step = name.back() - '0';
            if (step >= 1 && step <= kSalvoShots)
                salvo(*side, step);
            return;
        }
    }
    if (name == "arrived") {
        addBehaviour(std::make_unique<EllipseWay>(this, 120.0f, 30.0f));
    } else if (name == "arrived-ease") {
        setSpeed(kLeaveSpeed);
        EnemyMoves::hoverAndWander(*this, 50.0f, 10.0f, 1.0f);
    } else if (name == "start-fire") {
        if (mRoles[GunDown]) {
            setWeapons(kSmallGun);
            arm("stop-fire", kGunBurst);
        }
    } else if (name == "stop-fire") {
        if (mRoles[GunDown]) {
            setWeapons("");
            arm("start-fire", kGunBurst);
        }
    } else if (name == "explosion-ship") {
        // Only drains the health. The wreck then dies in the ordinary part walk, explodes there,
        // and onPartDeath marks the enemy dead.
        if (AbstractPart* wreck = mRoles[BodyDamaged])
            wreck->mHealth = -10.0f;
    } else if (name == "go-away") {
        EnemyMoves::leaveDown(*this, kLeaveSpeed, 100.0f);
    }
}

// -------------------------------------------------------------------- hits

namespace {

class CatamaranHits : public PartHits::Hook
{
public:
    explicit CatamaranHits(Catamaran& catamaran) : mCatamaran(catamaran) {}

    void onHit(AbstractPart& part, AbstractWeapon& shot) override
    {
        // Set before hit so that it is in place when the shot reacts. A shot still active
        // afterwards has not been spent and does no damage.
        shot.mExplode = true;
        shot.hit(&mCatamaran);
        if (shot.mActive)
            return;
        AbstractWeapon::playHitSound(shot);
        // The intact hull stops shots with a sound but without damage or flash.
        if (&part == mCatamaran.part(Catamaran::Body))
            return;
        if (&part == mCatamaran.part(Catamaran::BodyDamaged))
            spread(shot.mDamage);
        ExplosionCreator::createDamageExplosion(shot, part.getTexture());
        part.mHealth -= shot.mDamage;
        part.mTint = 0.0f;
    }

private:
    // Hits on the wreck wear down what is left on it.
    void spread(float damage)
    {
        // One shot of damage 10 on the wreck takes 10 from the wreck itself and 10 each from the
        // top gun, the lower gun and the cabin trigger, as far as they still exist. Where a gun is
        // gone, its wreck flashes instead.
        if (AbstractPart* gun = mCatamaran.part(Catamaran::Gun))
            gun->mHealth -= damage;
        else
            flash(Catamaran::GunDamaged);
        if (AbstractPart* gun = mCatamaran.part(Catamaran::GunDown)) {
            gun->mHealth -= damage;
            gun->mTint = 0.0f;
        } else {
            flash(Catamaran::GunDownDamaged);
        }
        flash(Catamaran::CabinPart);
        // This is what brings on the cabin jump: the trigger's death calls jumpCabin.
        if (AbstractPart* trigger = mCatamaran.part(Catamaran::JumpCabin)) {
            trigger->mHealth -= damage;
            trigger->mTint = 0.0f;
        }
    }

    void flash(Catamaran::Role role)
    {
        if (AbstractPart* part = mCatamaran.part(role))
            part->mTint = 0.0f;
    }

    Catamaran& mCatamaran;
};

}  // namespace

void Catamaran::hitBy(AbstractWeapon* shot)
{
    if (!HitGate::passes(*this, *shot, HitGate::kScale))
        return;
    // A nuclear shot that hitEnemy does not take goes on to the parts like any other.
    if (shot->mKind == AbstractWeapon::kNuclear && shot->hitEnemy(this))
        return;
    CatamaranHits hook(*this);
    PartHits::run(*this, *shot, hook);
}

// ------------------------------------------------------------ black holes

void Catamaran::setScale(float scale)
{
    // Under a black hole only the damaged hull shrinks, unlike the base class, which scales every
    // head and body part.
    if (getBehaviourName() == "wayblackhole") {
        if (AbstractPart* wreck = mRoles[BodyDamaged])
            wreck->setScale(scale);
    }
    mScale = scale;
}

void Catamaran::onBlackHole(float x, float y)
{
    if (findBehaviour("wayblackhole"))
        return;
    suckIntoBlackHole(x, y);
    for (const auto& entry : getParts()) {
        AbstractPart& part = *entry;
        // Included even while hidden, because setScale shrinks this part.
        const bool wreck = &part == mRoles[BodyDamaged];
        if (!part.mVisible && !wreck)
            continue;
        if ((part.mHead || part.mBody) && static_cast<int>(part.mHotSpotX) == 0 &&
            static_cast<int>(part.mHotSpotY) == 0) {
            // Shrinks about its middle.
            part.setHotSpot(part.mWidth / 2.0f, part.mHeight / 2.0f);
            // Moved by the same half size as the hot spot, so the picture stays put: a part 100
            // wide gets hot spot 50 and moves 50 right.
            part.mX += part.mWidth / 2.0f;
            part.mY += part.mHeight / 2.0f;
        } else if (!wreck) {
            part.mHealth = -10.0f;
            part.mTint = 0.0f;
        }
    }
    // The named timers are modifiers as well, so salvos, the gun cycle and a pending departure
    // stop here.
    removeAllModifiers();
}

// The Mite's damage: part deaths and their table of looks, wing breaks,
// hits, the homing target and the escape.

#include "enemy/mite.h"

#include "cursor.h"
#include "enemy/behaviour/ellipseway.h"
#include "enemy/hitgate.h"
#include "enemy/parthits.h"
#include "enemy/part/abstractpart.h"
#include "enemy/part/gun.h"
#include "helper/stream.h"
#include "helper/utilsgeometry.h"
#include "hge/hgeanim.h"
#include "modifier/followedbyangle.h"
#include "modifier/scalemodifier.h"
#include "modifier/speedmodifier.h"
#include "weapon/abstractweapon.h"
#include "weapondescription.h"

#include <cmath>

namespace {

// The search in findNearestTarget starts from this distance and accepts only strictly nearer
// parts, so one 2000 pixels or more from the ship is never chosen.
constexpr float kTargetRange = 2000.0f;

// The damage table runs as an exploding part goes; the wings explode where
// they were drawn, swung about their hinges.
class MiteDeaths : public PartDeathHook
{
public:
    explicit MiteDeaths(Mite& mite) : mMite(mite) {}
    bool turnsPoints(AbstractPart& part) override { return mMite.onPartDestroyed(part); }

private:
    Mite& mMite;
};

}  // namespace

namespace {

// Marks a row that shows no next look by itself. onPartDestroyed matches roles from 0 upwards, so
// -1 cannot be mistaken for one.
constexpr int kNone = -1;

}  // namespace

// Virtual, so a derived carrier can bring its own rows while onPartDestroyed stays the same. Four
// side rows are final (WingBad, GunBad, RocketBad, UpperGun), which makes eight over both sides,
// and EyeBad brings the total to nine. A row added or made final shifts that sum, and
// kFinalDestructions has to agree with it.
const Mite::DamageTable& Mite::damageTable() const
{
    // Each row reads: role that died, look to show next, whether it counts towards the final
    // destructions, whether it is a wing, extra step. Roles here are relative to a side, so one
    // set of rows serves both.
    static constexpr DamageRow kSideRows[] = {
        // The wing steps show the next look themselves, at the wing's angle.
        {WingOk, kNone, false, true, &Mite::breakWing},
        {WingBad, kNone, true, true, &Mite::onWingBadDestroyed},
        {GunOk, GunBad, false, false, nullptr},
        {GunBad, GunDead, true, false, &Mite::stopGun},
        {RocketOk, RocketBad, false, false, nullptr},
        {RocketBad, RocketDead, true, false, &Mite::stopRockets},
        {UpperGun, UpperDamaged, true, false, nullptr},
    };
    static constexpr DamageRow kEyeRows[] = {
        {EyeOk, EyeBad, false, false, nullptr},
        {EyeBad, kNone, true, false, &Mite::eyeDies},
    };
    static const DamageTable kTable{kSideRows, kEyeRows};
    return kTable;
}

// Looks the dead part up in the table and returns whether its explosion points must be turned,
// which is true for wing rows alone. A side part's role splits into a side (r / kSideRoles) and a
// row key (r % kSideRoles); eye roles are compared whole. Within a row the next look appears
// before the extra step runs, and the count goes up last.
bool Mite::onPartDestroyed(AbstractPart& part)
{
    const DamageTable& table = damageTable();
    const int r = roleOf(part);
    bool wing = false;
    if (r >= 0 && r < EyeOk) {
        const Side s = static_cast<Side>(r / kSideRoles);
        SideRecord& side = mSides[s];
        for (const DamageRow& row : table.side) {
            if (row.role != r % kSideRoles)
                continue;
            if (row.next != kNone)
                show(sideRole(s, static_cast<SideRole>(row.next)));
            if (row.extra)
                (this->*row.extra)(side, part);
            if (row.final)
                ++mDestructionCount;
            wing = row.wing;
        }
    } else if (r >= EyeOk) {
        for (const DamageRow& row : table.eye) {
            if (row.role != r)
                continue;
            if (row.next != kNone)
                show(row.next);
            // The eye belongs to no side. The left record only fills the parameter that the shared
            // function type demands, and eyeDies ignores it.
            if (row.extra)
                (this->*row.extra)(mSides[Left], part);
            if (row.final)
                ++mDestructionCount;
        }
    }
    // Tested on each call, also for a part without a role. Once the total is reached, later deaths
    // that leave it unchanged call onFinalDestructions again, so an override has to bear repeated
    // calls.
    if (mDestructionCount == kFinalDestructions)
        onFinalDestructions();
    return wing;
}

void Mite::processPartDeaths()
{
    // Built once and shared by all Mites, as it holds nothing of a single carrier. The hook below
    // does refer to one, so it is made anew for each walk.
    static const PartDeathRule rule = [] {
        PartDeathRule walk;
        walk.turn = PartDeathRule::Turn::ByHook;
        walk.bonus = false;
        walk.stopPath = false;
        return walk;
    }();
    MiteDeaths hook(*this);
    walkPartDeaths(rule, &hook);
}

// -------------------------------------------------------------------- wings

void Mite::breakLeftWing(AbstractPart& part)
{
    breakWing(mSides[Left], part);
}

void Mite::breakRightWing(AbstractPart& part)
{
    breakWing(mSides[Right], part);
}

void Mite::destroyLeftWing()
{
    destroyWing(mSides[Left]);
}

void Mite::destroyRightWing()
{
    destroyWing(mSides[Right]);
}

// Swaps the intact wing for the damaged one in mid-swing. Origin, angle and position are all
// copied, or the new wing would jump to its resting pose. Degrees and radians are separate fields
// and must be set together. The table row has no next look, so visibility is switched on here.
void Mite::breakWing(SideRecord& side, AbstractPart& part)
{
    Stream* stream = Stream::instance();
    stream->stopSound(side.soundOpen, -1.0f);
    stream->stopSound(side.soundClose, -1.0f);
    if (AbstractPart* bad = mRoles[sideRole(side.side, WingBad)]) {
        bad->mOriginX = part.mOriginX;
        bad->mOriginY = part.mOriginY;
        bad->mAngle = part.mAngle;
        bad->mAngleRad = Utils::toRadians(part.mAngle);
        bad->setPosition(part.mX, part.mY);
        bad->mVisible = true;
    }
    // The swing stops with the wing (it runs on the wing part); the light
    // count of this side stops here.
    part.removeAllModifiers();
    removeModifierById(side.light);
    removeModifierById(side.blink);
    onDestroyWing2(side);
}

// Leaves the dead wing in the pose the damaged one had. The side's effects are removed before the
// null check, so they end even when a wing part is absent.
void Mite::destroyWing(SideRecord& side)
{
    removeSideEffects(side.side);
    AbstractPart* bad = mRoles[sideRole(side.side, WingBad)];
    AbstractPart* dead = mRoles[sideRole(side.side, WingDead)];
    if (!bad || !dead)
        return;
    dead->mAngle = bad->mAngle;
    dead->mAngleRad = Utils::toRadians(Utils::normalizeAngle(bad->mAngle));
    dead->mOriginX = bad->mOriginX;
    dead->mOriginY = bad->mOriginY;
    dead->setPosition(bad->mX, bad->mY);
    dead->mVisible = true;
}

// ------------------------------------------------------------ table extras

void Mite::onWingBadDestroyed(SideRecord& side, AbstractPart&)
{
    // The part itself is not needed: destroyWing finds both wing looks by role.
    destroyWing(side);
}

void Mite::stopGun(SideRecord& side, AbstractPart&)
{
    // Reached from the GunBad row. The GunOk row has no extra step, so a gun that has merely
    // turned to its damaged look keeps this modifier.
    removeModifierById(side.shotGun);
}

void Mite::stopRockets(SideRecord& side, AbstractPart&)
{
    removeModifierById(side.rocketSimple);
    removeModifierById(side.rocketHoming);
}

// Only the angle is carried over to the dead eye; unlike the wings, its origin and position are
// left as they are. The upper guns and the homing rockets are changed even if an eye part is
// missing.
void Mite::eyeDies(SideRecord&, AbstractPart&)
{
    AbstractPart* bad = mRoles[EyeBad];
    AbstractPart* dead = mRoles[EyeDead];
    if (bad && dead) {
        dead->mAngle = Utils::normalizeAngle(bad->mAngle);
        dead->mAngleRad = Utils::toRadians(dead->mAngle);
        dead->mVisible = true;
    }
    for (Gun* gun : mUpperGuns) {
        if (gun)
            gun->startChangeAngle(-1.0f);
    }
    // The registered descriptions: every carrier's homing rockets fly
    // straight until the enemy weapons are loaded again.
    for (SideRecord& side : mSides)
        side.homingRocket->mRotationSpeed = 0.0f;
}

// --------------------------------------------------------------------- hits

namespace {

// Wings are tested unturned: the shot is turned back about the hinge.
class MiteHook : public PartHits::Hook
{
public:
    explicit MiteHook(Mite& mite) : mMite(mite) {}

    // Gives the point at which a part's collision is tested. For a wing at 30 degrees the shot is
    // rotated by -30 about the hinge, so the shapes themselves can stay unturned. Other parts get
    // the point unchanged.
    PathPoint testPoint(const AbstractPart& part, float x, float y) const override
    {
        if (!isWing(part))
            return PathPoint{x, y, 0};
        const PathPoint hinge{part.mOriginX + part.mX, part.mOriginY + part.mY, 0};
        return Utils::rotatePoint(PathPoint{x, y, 0}, hinge, -part.mAngle);
    }
    // Asks the virtual takesHit, so a derived carrier decides which parts can be struck without
    // needing a hook of its own.
    bool takes(const AbstractPart& part) const override { return mMite.takesHit(part); }
    void onHit(AbstractPart& part, AbstractWeapon& shot) override { mMite.onPartHit(part, shot); }

private:
    bool isWing(const AbstractPart& part) const
    {
        // Compares addresses with the role table. The dead wing is not in the list, so it would be
        // tested without any turning.
        for (const Mite::Side side : {Mite::Left, Mite::Right}) {
            if (&part == mMite.role(Mite::sideRole(side, Mite::WingOk)) ||
                &part == mMite.role(Mite::sideRole(side, Mite::WingBad)))
                return true;
        }
        return false;
    }

    Mite& mMite;
};

}  // namespace

void Mite::onPartHit(AbstractPart& part, AbstractWeapon& shot)
{
    PartHits::strike(*this, part, shot, true);
}

void Mite::hitBy(AbstractWeapon* shot)
{
    // The gate comes first: a shot it turns down reaches no part. The shot must not be null, since
    // it is dereferenced at once.
    if (!HitGate::passes(*this, *shot, HitGate::kScale))
        return;
    MiteHook hook(*this);
    PartHits::run(*this, *shot, hook);
}

// Returns the name of the part nearest to the ship and writes its aim point. If nothing qualifies,
// the name is empty and the point keeps its old value, so callers must look at the name first.
std::string Mite::findNearestTarget(PathPoint& point)
{
    float shipX = 0.0f;
    float shipY = 0.0f;
    Cursor::instance()->getUserCenter(shipX, shipY);
    const float left = originX();
    const float top = originY();
    float best = kTargetRange;
    std::string name;
    for (const auto& part : getParts()) {
        if (!part->mVisible || part->mDestroyed || !part->mCanDamage || !part->hasWeapons())
            continue;
        const int r = roleOf(*part);
        const PathPoint hinge{part->mOriginX + part->mX, part->mOriginY + part->mY, 0};
        PathPoint target;
        // Without a hot spot the position is the top-left corner, so half the size leads to the
        // middle: a part 40 wide at x 100 is aimed at x 120, plus the carrier's origin.
        if (part->mHotSpotX < 0.1f && part->mHotSpotY < 0.1f) {
            target = {left + part->mX + part->mWidth / 2.0f, top + part->mY + part->mHeight / 2.0f, 0};
        } else if (r == EyeOk || r == EyeBad || r == sideRole(Right, UpperGun) || r == sideRole(Left, UpperGun)) {
            // For the eye and the upper guns the position itself is the aim point.
            target = {left + part->mX, top + part->mY, 0};
        } else if (r == sideRole(Left, WingOk)) {
            // A spot on the wing, 54 left of the hinge and 55 below it at angle 0, swung by the
            // wing's present angle so that the aim follows the flapping. The right wing uses its
            // own offset.
            target = Utils::rotatePoint(PathPoint{hinge.x - 54.0f, hinge.y + 55.0f, 0}, hinge, part->mAngle);
        } else if (r == sideRole(Right, WingOk)) {
            target = Utils::rotatePoint(PathPoint{hinge.x + 62.0f, hinge.y + 55.0f, 0}, hinge, part->mAngle);
        } else {
            // Stepping back by the hot spot gives the image's corner, and half the size then gives
            // its middle: x 100, hot spot 10 and width 40 give 110.
            target = {left + part->mX - part->mHotSpotX + part->mWidth / 2.0f,
                      top + part->mY - part->mHotSpotY + part->mHeight / 2.0f, 0};
        }
        const float distance = Utils::distance(target.x, target.y, shipX, shipY);
        if (distance < best) {
            best = distance;
            point.x = target.x;
            point.y = target.y;
            name = part->mName;
        }
    }
    return name;
}

// ------------------------------------------------------------------ escape

void Mite::escape()
{
    // Clearing has to come first, since the flight and the modifiers added below would otherwise
    // be removed with the old ones.
    clearBehaviours();
    removeAllModifiers();
    // The wings swing on their own modifiers.
    for (const Side side : {Left, Right}) {
        if (AbstractPart* wing = mRoles[sideRole(side, WingOk)])
            wing->removeAllModifiers();
    }
    addBehaviour(std::make_unique<EllipseWay>(this, 10.0f, 5.0f));
    setSpeed(20.0f);
    Stream::instance()->playEffect("enemy-engine-start", false, false);
    addModifier(new FollowedByAngle(this, new float(90.0f)));
    addModifier(new SpeedModifier(mEngine.get(), 20.0f, 1, 35.0f));
    for (const int turbine : {Turbine1, Turbine2}) {
        hgeAnimation* animation = mDecorations[turbine].animation.get();
        animation->Play();
        addModifier(new SpeedModifier(animation, 40.0f, 1, 80.0f));
    }
    mDecorations[TurbineFire1].shown = true;
    mDecorations[TurbineFire2].shown = true;
    auto* shrink = new ScaleModifier(-1, this, 2.0f, 0.3f, 1.0f);
    // This id is the event name that carries the escape on to its next step, onStopScaleDown.
    shrink->setId("stop-scale-down");
    shrink->setListener(this);
    addModifier(shrink);
}

void Mite::onStopScaleDown(SideRecord&)
{
    addModifier(new ScaleModifier(1, this, 7.0f, 0.1f, 0.8f));
    addModifier(new SpeedModifier(this, 90.0f, 1, 700.0f));
}

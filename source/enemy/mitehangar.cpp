#include "enemy/mitehangar.h"

#include "enemy/behaviour/flyacrossscreen.h"
#include "enemy/behaviour/curvesimple.h"
#include "enemy/bossstages.h"
#include "enemy/enemydescription.h"
#include "enemy/part/abstractpart.h"
#include "helper/enemycreator.h"
#include "hge/hgeanim.h"
#include "hge/hgerect.h"
#include "log.h"
#include "modifier/ellipsemodifier.h"
#include "modifier/redmodifier.h"

namespace {

constexpr float kSpeed = 10.0f;
constexpr float kEyeAngle = 90.0f;
const char* const kBasis = "mite-basis";
const char* const kEntryEnd = "finish-curve";
constexpr float kEntryX = 512.0f;
// The band the carrier wanders in.
const hgeRect kFlightArea(371.0f, 208.0f, 672.0f, 292.0f);

}  // namespace

void MiteHangar::init(const EnemyDescription& description)
{
    mHealth = -1.0f;
    mMaxHealth = -1.0f;
    initBody(kPartsFile);
    // Its left turbine turns the other way round (the Mite's rests).
    decorationAnimation(Turbine2)->SetMode(HGEANIM_REV | HGEANIM_LOOP);
    for (const int eye : {EyeOk, EyeBad}) {
        if (AbstractPart* part = role(eye))
            part->mAngle = kEyeAngle;
    }
    // Above the middle of the screen until it is placed: the director and
    // the hangar ship place it themselves; a level wave's curve brings it
    // down into its band, as it brings the Mite.
    setPosition(kEntryX, -mHeight);
    if (description.mCurve.empty()) {
        hover();
        return;
    }
    setSpeed(description.mSpeed);
    std::unique_ptr<CurveSimple> entry = EnemyCreator::createCurveSimple(description.mCurve, description, this, false);
    entry->setId(kEntryEnd);
    entry->setListener(this);
    addBehaviour(std::move(entry));
    mEntering = true;
}

void MiteHangar::hover()
{
    setSpeed(kSpeed);
    addModifier(new FlyAcrossScreen(this, 1.0f, &kFlightArea));
    addModifier(new EllipseModifier(this, 40.0f, 10.0f, 90.0f));
}

void MiteHangar::onAction(const std::string& name)
{
    // Its flight is its own: past its entry the Mite's cruise and escape
    // steps never come.
    if (name == kEntryEnd) {
        if (mEntering) {
            mEntering = false;
            hover();
        }
        return;
    }
    if (name == "stop-scale-down")
        return;
    Mite::onAction(name);
}

const Mite::DamageTable& MiteHangar::damageTable() const
{
    // The Mite's rows; the ninth milestone exposes the core instead of
    // sending the carrier away.
    static constexpr int kNone = -1;
    static constexpr DamageRow kSideRows[] = {
        {WingOk, kNone, false, true, &MiteHangar::breakWing},
        {WingBad, kNone, true, true, &MiteHangar::onWingBadDestroyed},
        {GunOk, GunBad, false, false, nullptr},
        {GunBad, GunDead, true, false, &MiteHangar::stopGun},
        {RocketOk, RocketBad, false, false, nullptr},
        {RocketBad, RocketDead, true, false, &MiteHangar::stopRockets},
        {UpperGun, UpperDamaged, true, false, nullptr},
    };
    static constexpr DamageRow kEyeRows[] = {
        {EyeOk, EyeBad, false, false, nullptr},
        {EyeBad, kNone, true, false, &MiteHangar::eyeDies},
    };
    static const DamageTable kTable{kSideRows, kEyeRows};
    return kTable;
}

void MiteHangar::onFinalDestructions()
{
    // Asked again after every later part death.
    if (!mBasisVulnerable)
        LOG_INFO("hangar carrier: core exposed at " << BossStages::missionSeconds() << " s");
    mBasisVulnerable = true;
    if (AbstractPart* basis = findPart(kBasis))
        basis->mCanDamage = true;
}

bool MiteHangar::takesHit(const AbstractPart& part) const
{
    return part.mCanDamage;
}

void MiteHangar::onPartHit(AbstractPart& part, AbstractWeapon& shot)
{
    if (mBasisVulnerable) {
        for (const auto& each : getParts())
            each->mTint = 0.0f;
        // Restarted, not stacked: the red fades back from the last hit.
        const struct
        {
            const char* name;
            hgeAnimation* animation;
        } flashes[] = {
            {"turbineRight", decorationAnimation(Turbine1)},
            {"turbineLeft", decorationAnimation(Turbine2)},
            {"engine", engineAnimation()},
        };
        for (const auto& flash : flashes) {
            removeModifierByName(flash.name);
            addModifier(new RedModifier(flash.animation, flash.name));
        }
    }
    Mite::onPartHit(part, shot);
}

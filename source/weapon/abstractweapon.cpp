/*
 * Supplies the default ways a weapon ends, turns and is pulled away, which concrete classes build
 * on. A pull swaps the weapon's modifiers for one move that reports back to onAction; that and
 * vanish both end in the virtual hit with no target and the explode flag cleared. The base hit
 * merely clears the active flag and leaves the dead flag alone.
 */
#include "weapon/abstractweapon.h"

#include "helper/stream.h"
#include "helper/utilsgeometry.h"
#include "modifier/movemodifier.h"
#include "weapondescription.h"

#include <hge.h>
#include "hge/hgeparticle.h"

#include <cmath>
#include <functional>
#include <map>
#include <string>
#include <utility>

namespace {

constexpr const char* kBlackHoleId = "invisible-weapon-black-hole";
constexpr float kReflectSpeed = 1100.0f;
constexpr float kBlackHoleSpeed = 700.0f;

// The hit sound's name of a class ("Gauss02-explosion"), made at its first
// hit and found by the class name's text after that (two names may share
// one address, or one name live at two).
const std::string& hitSoundName(std::string_view className)
{
    // std::less<> lets find take the string_view without building a string. Map nodes stay put as
    // others are added, so the returned reference remains valid.
    static std::map<std::string, std::string, std::less<>> names;
    const auto found = names.find(className);
    if (found != names.end())
        return found->second;
    return names.emplace(std::string(className), std::string(className) + "-explosion").first->second;
}

}  // namespace

AbstractWeapon::AbstractWeapon() = default;

AbstractWeapon::~AbstractWeapon() = default;

void AbstractWeapon::hit(AbstractEntity*)
{
    mActive = false;
}

void AbstractWeapon::arm(const WeaponDescription& description)
{
    mDamage = description.mDamage;
    setSpeed(description.mSpeed);
}

void AbstractWeapon::vanish()
{
    // Cleared first, because an override of hit may read the flag.
    mExplode = false;
    hit(nullptr);
}

void AbstractWeapon::setAngle(float degrees)
{
    // The two angles must change together: 90 degrees is stored with about 1.571 radians.
    mAngle = Utils::normalizeAngle(degrees);
    mAngleRad = mAngle * Utils::kPi / 180.0f;
}

void AbstractWeapon::suckIntoBlackHole(float x, float y)
{
    if (findModifierById(kBlackHoleId))
        return;
    // The old speed and modifiers go before the new move is added; clearing them later would
    // remove the pull as well.
    setSpeed(0.0f);
    removeAllModifiers();
    const float heading = Utils::angleTo(mX, mY, x, y);
    const float distance = std::sqrt((x - mX) * (x - mX) + (y - mY) * (y - mY));
    auto* move = new MoveModifier(this, kBlackHoleSpeed, heading, distance);
    move->setTypeName("wayblackhole");
    move->setId(kBlackHoleId);
    move->setListener(this);
    addModifier(move);
}

AbstractWeapon* AbstractWeapon::reflect(float angle)
{
    setSpeed(kReflectSpeed);
    setAngle(angle);
    // A missing modifier leaves the cast null, and just the weapon's own speed and angle change.
    // The move gets mAngle, the normalised heading, not the raw argument.
    if (auto* move = dynamic_cast<MoveModifier*>(findModifierByName("movemodifier"))) {
        move->setSpeed(mSpeed);
        move->setHeading(mAngle);
    }
    return this;
}

void AbstractWeapon::onAction(const std::string& id)
{
    if (id == kBlackHoleId) {
        mExplode = false;
        hit(nullptr);
    }
}

bool AbstractWeapon::isRocket(const AbstractWeapon* weapon)
{
    if (!weapon)
        return false;
    switch (weapon->mKind) {
    case kRocket:
    case kHoming01:
    case kHoming02:
    case kFragmentary:
        return true;
    default:
        return false;
    }
}

void AbstractWeapon::playHitSound(const AbstractWeapon& weapon)
{
    Stream* stream = Stream::instance();
    const std::string& name = hitSoundName(weapon.getClassName());
    HCHANNEL channel = 0;
    if (stream->hasEffect(name)) {
        const HEFFECT effect = stream->getEffectHandle(name);
        if (effect)
            channel = weapon.mHge->Effect_PlayEx(effect, weapon.mHge->System_GetState(HGE_FXVOLUME), 0,
                                                 1.0f, false);
    }
    // Channel 0 covers a missing effect, a null handle and a failed start alike.
    if (channel == 0)
        Stream::instance()->playEffect("damage-from-weapon", false, false, false, true);
}

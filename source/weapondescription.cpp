/*
 * Turns a weapon element of an XML resource into the values and muzzles that guns and shots are
 * built from. Reading takes the texts first, checks that the type has the looks it needs, and only
 * then reads numbers and barrels. A failed check returns its message early, leaving the numeric
 * fields and barrels as they were. Barrels are grouped by mount side, and barrelsOf looks a group
 * up.
 */
#include "weapondescription.h"

#include "helper/datanumber.h"

#include "helper/enum.h"

#include <pugixml.hpp>

#include <cstdlib>

namespace {

// A weapon whose delay is unreadable fires as an ordinary gun does.
constexpr float kDefaultShotDelay = 1.0f;

float readFloat(const pugi::xml_node& node, const char* name)
{
    return DataNumber::readAny(node, name);
}

void appendBarrels(const pugi::xml_node& weapon, const char* side, int mount, bool readDelay,
                   WeaponDescription::BarrelMap& barrels)
{
    for (pugi::xml_node child = weapon.child(side); child; child = child.next_sibling(side)) {
        Barrel barrel;
        barrel.mX = readFloat(child, "x");
        barrel.mY = readFloat(child, "y");
        barrel.mAngle = readFloat(child, "angle");
        // For the side mounts a delay attribute is ignored, and a barrel without one keeps -1, so
        // it fires together with the others.
        if (readDelay && child.attribute("delay"))
            barrel.mDelay = readFloat(child, "delay");
        // Indexing creates the side's list with its first barrel, so a side without barrels has no
        // entry. Barrels are appended to what is there: reading a second element into the same
        // description would add to the first one's.
        barrels[mount].push_back(barrel);
    }
}

}  // namespace

std::string WeaponDescription::read(const pugi::xml_node& weapon)
{
    // A missing attribute yields an empty string in pugixml, so checkType treats absent and empty
    // alike.
    mName = weapon.attribute("name").value();
    mType = weapon.attribute("type").value();
    mParticle = weapon.attribute("particle").value();
    mSprite = weapon.attribute("sprite").value();
    mAnimation = weapon.attribute("animation").value();

    std::string error = checkType(weapon);
    if (!error.empty())
        return error;

    mSpeed = readFloat(weapon, "speed");
    mAnimationSpeed = readFloat(weapon, "speedAnim");
    mDamage = readFloat(weapon, "damage");
    // 0 is kept: an enemy's gun that paces its shots itself says so.
    if (weapon.attribute("shotDelay"))
        mShotDelay = DataNumber::readDelay(weapon, "shotDelay", kDefaultShotDelay, true);
    // Without the attribute the scale stays at its default of 1; an unconditional read could
    // overwrite it.
    if (weapon.attribute("scale"))
        mScale = readFloat(weapon, "scale");
    mRotationSpeed = readFloat(weapon, "speedRotate");
    readBarrels(weapon);
    return std::string();
}

// Types outside these four pass unchecked. The first matching rule wins, so a homing weapon
// lacking both speedRotate and a look is reported for speedRotate only.
std::string WeaponDescription::checkType(const pugi::xml_node& weapon) const
{
    const char* rule = nullptr;
    if (mType == "sprite" && mSprite.empty()) {
        rule = R"(", if the type of weapon "sprite" so you must specify the attribute "sprite")";
    } else if (mType == "particle" && mParticle.empty()) {
        rule = R"(", if the type of weapon "particle" so you must specify the attribute "particle")";
    } else if (mType == "sprite-par" && (mSprite.empty() || mParticle.empty())) {
        rule = R"(", if the type of weapon "sprite-par" so you must specify the attribute "particle" and "sprite")";
    } else if (mType == "homing" && !weapon.attribute("speedRotate")) {
        rule = R"(", if the type of weapon "homing" so you must specify the attribute "speedRotate")";
    } else if (mType == "homing" && mParticle.empty() && (mSprite.empty() || mAnimation.empty())) {
        // A homing shot shows a particle trail, or a sprite together with an
        // animation.
        rule = R"(", if the type of weapon "homing" so you must specify the attribute "particle" and "sprite" or "animation")";
    }
    // Each rule starts with the quote that closes the name: a weapon called gun gives
    // weapon="gun", followed by the rule's text.
    return rule ? "weapon=\"" + mName + rule : std::string();
}

void WeaponDescription::readBarrels(const pugi::xml_node& weapon)
{
    // Every left barrel first, then every right one, then the centre ones;
    // only centre barrels fire with a delay.
    appendBarrels(weapon, "left", MOUNT_LEFT, false, mBarrels);
    appendBarrels(weapon, "right", MOUNT_RIGHT, false, mBarrels);
    appendBarrels(weapon, "center", MOUNT_CENTER, true, mBarrels);
}

const std::vector<Barrel>& WeaponDescription::barrelsOf(int side) const
{
    // A static empty list lets the method return a reference for a side with no barrels without
    // inserting an entry into the map.
    static const std::vector<Barrel> kNone;
    const auto found = mBarrels.find(side);
    return found == mBarrels.end() ? kNone : found->second;
}

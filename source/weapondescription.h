#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace pugi {
class xml_node;
}

// One muzzle of a weapon: where a shot leaves the shooter, measured from the
// top-left corner of the shooter's unturned image.
struct Barrel
{
    float mX = 0.0f;
    float mY = 0.0f;
    // Flight direction in degrees.
    float mAngle = 0.0f;
    // Seconds after the start of a burst; -1 fires together with the others.
    float mDelay = -1.0f;
    // Run-time state of the delayed bursts, kept by the gun firing them.
    float mTimer = 0.0f;
    bool mFired = false;
};

// What every gun, shot and missile is built from. Descriptions registered in
// the resource manager are shared; a user that needs its own barrel state or
// its own values takes a copy (copies are deep: barrels included).
class WeaponDescription
{
public:
    // Barrels by mount side: 0 left, 1 centre, 2 right.
    using BarrelMap = std::map<int, std::vector<Barrel>>;

    WeaponDescription() = default;
    WeaponDescription(const WeaponDescription&) = default;
    WeaponDescription& operator=(const WeaponDescription&) = default;
    ~WeaponDescription() = default;

    // Fills the description from a "weapon" element of a resource file. The
    // type is checked before anything else is read: on a failing check the
    // text of the data error is returned (the weapon's name in it), else "".
    std::string read(const pugi::xml_node& weapon);
    // The barrels of a mount side; empty when the side has none.
    const std::vector<Barrel>& barrelsOf(int side) const;

    std::string mName;
    // Icon sprite of a launcher's missile.
    std::string mIcon;
    // "sprite", "particle", "sprite-par", "homing" or a shot class name.
    std::string mType;
    std::string mParticle;
    std::string mSprite;
    std::string mAnimation;
    // Missiles a launcher offers; -1 in a plain description.
    int mQuantity = -1;
    BarrelMap mBarrels;
    float mDamage = 0.0f;
    float mSpeed = 0.0f;
    float mAnimationSpeed = 0.0f;
    // Seconds between shots.
    float mShotDelay = 0.0f;
    // Turning speed of homing shots.
    float mRotationSpeed = 0.0f;
    // Run-time clock of the owner's firing and delayed bursts; never read
    // from files.
    float mTimer = 0.0f;
    float mScale = 1.0f;
    // The resource file that registered the description (kept for the
    // program's life): what a fatal line about the looks it names points at.
    std::string_view mFile;

private:
    std::string checkType(const pugi::xml_node& weapon) const;
    void readBarrels(const pugi::xml_node& weapon);
};

// The missiles one rocket launcher offers, in the order of its file; the
// launcher owns them.
using MissileList = std::vector<std::unique_ptr<WeaponDescription>>;

/*
 * Applies the growing ring to whatever it reaches. WaveWeapon supplies growth, tint and radius;
 * the two hit methods decide what contact means. Parts are wrecked outright, whereas enemies take
 * mDamage, and a composite enemy also has its visible parts handled.
 */
#include "weapon/nuclearweapon.h"

#include "enemy/compositeenemy.h"
#include "enemy/part/abstractpart.h"
#include "helper/utilsgeometry.h"

#include <algorithm>

namespace {

// The muzzle of the long side guns lies this far along their barrel.
constexpr float kGunMuzzle = 251.0f;
constexpr float kWreckedHealth = -10.0f;

bool isSideGun(const AbstractPart& part)
{
    return part.mName == "gun-right" || part.mName == "gun-left";
}

}  // namespace

NuclearWeapon::NuclearWeapon(std::string_view spriteName, float x, float y) : WaveWeapon(spriteName, x, y)
{
    mAlpha = 256.0f;
    mCategory = kCategoryGunShot;
    mKind = kNuclear;
}

void NuclearWeapon::update(float dt)
{
    grow(dt);
}

void NuclearWeapon::process()
{
    tint();
}

bool NuclearWeapon::hitPart(AbstractPart* part)
{
    const bool sideGun = isSideGun(*part);
    // The side guns reach into the screen from outside it.
    if (!sideGun && part->mZone != AbstractPart::OnScreen)
        return false;
    // A part without collision shapes can't be hit, side gun or not.
    if (part->getShapes().empty())
        return false;
    const PathPoint centre{part->screenX(), part->screenY(), 0};
    // A side gun counts as hit when its muzzle is inside the ring, wherever its centre is. With
    // the centre at (500, 300) and angle 0, the muzzle is at (751, 300).
    if (sideGun) {
        const PathPoint muzzle =
            Utils::rotatePoint(PathPoint{centre.x + kGunMuzzle, centre.y, 0}, centre, part->mAngle);
        if (!Utils::isPointInCircle(muzzle.x, muzzle.y, mX, mY, radius()))
            return false;
    } else if (!Utils::circlesOverlap(mX, mY, radius(), centre.x, centre.y, std::min(part->mWidth, part->mHeight))) {
        return false;
    }
    // Health is overwritten, not reduced, so the part's remaining health and mDamage play no role.
    part->mHealth = kWreckedHealth;
    part->mTint = 0.0f;
    return true;
}

bool NuclearWeapon::hitEnemy(AbstractEnemy* enemy)
{
    if (!touches(*enemy))
        return false;
    if (CompositeEnemy* composite = asComposite(enemy)) {
        // A composite without a health pool of its own takes no damage as a whole and keeps its
        // shell, but its parts are still handled below.
        if (composite->mMaxHealth > 0.0f) {
            composite->takeDamage(mDamage);
            // The ring meets the enemy on every pass; its shell breaks once.
            if (composite->mShell)
                composite->turnShieldOff();
        }
        damageVisibleParts(*composite, true);
    } else {
        enemy->takeDamage(mDamage);
    }
    return true;
}

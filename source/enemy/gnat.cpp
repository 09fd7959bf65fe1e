/*
 * Runs a formation enemy that is silent while it drops, then hovers and alternates between
 * shooting and pausing. init loads the animation, engine and weapons and places the ship above its
 * slot; the arrival event enables fire, ends the engine flames and starts the hovering. Hits are
 * tested against the same rectangle that hitBounds reports.
 */
#include "enemy/gnat.h"

#include "enemy/behaviour/ellipseway.h"
#include "enemy/enemydescription.h"
#include "enemy/hitgate.h"
#include "enemy/stateanimations.h"
#include "helper/utilsgeometry.h"
#include "hge/hgeanim.h"
#include "hge/hgerect.h"
#include "modifier/redmodifier.h"
#include "weapon/abstractweapon.h"

#include <algorithm>

void Gnat::init(const EnemyDescription& description)
{
    StateAnimations::load(*this, "gnat", {{0, "-fly", -1}});
    hgeAnimation* flying = mStateAnimations.at(0).get();
    flying->Play();
    mWidth = 140.0f;
    mHeight = 100.0f;
    // The centre of the 140 by 100 frame, so turning it by mAngleRad keeps it centred on the
    // position.
    flying->SetHotSpot(70.0f, 50.0f);
    mHealth = description.mHealth;
    mMaxHealth = description.mHealth;
    mAngle = 90.0f;
    mAngleRad = Utils::toRadians(90.0f);
    setSpeed(description.mSpeed);
    mExplosionName = "general-explosion2";
    loadEngine(description.mEngine);
    mShotDelay = description.mShotDelay;
    takeFormationPoint(description);
    // Half the longer side, 70, puts the ship above the screen's top edge.
    setPosition(mFormationX, -std::max(mWidth, mHeight) / 2.0f);
    start();
    mMayShoot = false;
    addWeapons("shot-gnat");
    addWeapons("shot-gnat-side");
}

void Gnat::onAction(const std::string& name)
{
    if (name == "arrived") {
        mMayShoot = true;
        mEngines.stop();
        addBehaviour(std::make_unique<EllipseWay>(this, 10.0f, 5.0f));
        armFire();
    } else if (name == "fire") {
        // Each event flips between shooting and pausing.
        mMayShoot = !mMayShoot;
    }
}

void Gnat::fire(float dt, WeaponList& shots)
{
    AbstractEnemy::fire(dt, shots);
}

void Gnat::render()
{
    // Drawn first so that the hull covers the flames.
    mEngines.render();
    if (mVisible) {
        if (hgeAnimation* flying = StateAnimations::find(*this, 0))
            flying->RenderEx(mX, mY, mAngleRad, mScale);
    }
    renderCommon();
}

bool Gnat::hitBounds(hgeRect& box) const
{
    // Turned on its side: the height runs along x.
    const float left = mX - mHeight / 2.0f + kBoxX;
    // At (500, 300) the box runs from (474, 243) to (525, 337).
    const float top = mY - mWidth / 2.0f + kBoxY;
    box.Set(left, top, left + kBoxWidth, top + kBoxHeight);
    return true;
}

void Gnat::hitBy(AbstractWeapon* shot)
{
    if (!HitGate::passes(*this, *shot, HitGate::kScale))
        return;
    hgeRect box;
    hitBounds(box);
    if (!box.TestPoint(shot->mX, shot->mY))
        return;
    // A black hole is told of the contact but deals no damage here and is not made to explode.
    if (shot->mKind == AbstractWeapon::kBlackHole) {
        shot->hit(this);
        return;
    }
    takeDamage(shot->mDamage);
    shot->mExplode = true;
    shot->hit(this);
    if (hgeAnimation* flying = StateAnimations::find(*this, 0))
        addModifier(new RedModifier(flying));
}

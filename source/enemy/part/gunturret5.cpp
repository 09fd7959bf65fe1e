/*
 * Turns a gun toward the heading of an invisible homing missile and fires for the player's side.
 * update() moves that finder to the gun, works off the current turn and then lets aimAtTarget()
 * set a new one, so a new heading takes effect on the next update. fire() keeps its own timers and
 * reports each weapon that shoots to onAction(), which shows the frames and flames. Both aiming
 * and firing wait until the opening animation has ended.
 */
#include "enemy/part/gunturret5.h"

#include "entity/entityscalable.h"
#include "entity/muzzleflame.h"
#include "helper/utilsgeometry.h"
#include "helper/weaponcreator.h"
#include "hge/hgeanim.h"
#include "levelworld.h"
#include "modifier/timermodifier.h"
#include "resourcemanager.h"
#include "weapon/homing01.h"
#include "weapon/shotrequest.h"
#include "weapondescription.h"

namespace {

constexpr float kSize = 86.0f;
constexpr float kTurnSpeed = 220.0f;
// Headings closer than this are kept.
constexpr float kAimTolerance = 0.3f;
constexpr float kFlameFade = 1200.0f;

}  // namespace

GunTurret5::GunTurret5()
{
    mAnimation.reset(ResourceManager::instance()->getAnimation("turret5-gun", true, true));
    mAngle = 270.0f;
    // The angle is kept in degrees and radians, and both must change together, as they do in
    // update().
    mAngleRad = Utils::toRadians(mAngle);
    mTurnSpeed = kTurnSpeed;
    mRemainingTurn = 0.0f;
    mWidth = kSize;
    mHeight = kSize;
    mHead = true;
    mMayFire = false;
    mFinder = std::make_unique<Homing01>();
    mFinder->mTargets = LevelWorld::instance()->mEnemies;
    mFinder->steer();
    mFinder->mLife = -1.0f;
    mFinder->mTurnRate = kTurnSpeed;
}

GunTurret5::~GunTurret5() = default;

void GunTurret5::setHotSpot(float x, float y)
{
    // The hot spot is also stored in the part, because fire() passes it on as the shot's offset.
    mAnimation->SetHotSpot(x, y);
    mHotSpotX = x;
    mHotSpotY = y;
}

HTEXTURE GunTurret5::getTexture()
{
    return mAnimation->GetTexture();
}

void GunTurret5::update(float dt)
{
    updateEffects(dt);
    updateCommon(dt);
    // Placed before its own update, so it searches from the gun and not from where its last flight
    // took it.
    mFinder->setPosition(screenX(), screenY());
    mFinder->update(dt);
    if (mRemainingTurn >= 0.1f) {
        const float step = mTurnSpeed * dt;
        mRemainingTurn -= step;
        mAngle = Utils::normalizeAngle(mAngle + step * static_cast<float>(mTurnDirection));
        mAngleRad = Utils::toRadians(mAngle);
        aimShots(mAngle);
        // A step can pass the goal: 3 degrees left and a step of 4.4 give -1.4, cut to 0.
        // aimAtTarget() then corrects the overshoot if it exceeds the tolerance.
        if (mRemainingTurn < 0.0f)
            mRemainingTurn = 0.0f;
    }
    // Checked before the animation advances, so the gun opens in the update after the one that
    // ended it.
    if (mState == Opening && !mAnimation->IsPlaying()) {
        mState = Open;
        mMayFire = true;
    }
    recoverTint(dt);
    mAnimation->Update(dt);
    if (mState == Open)
        aimAtTarget();
    // The flames stay where they were lit and go once faded.
    updateEntitiesDropping([dt](AbstractEntity& flame) {
        // The cast is unchecked: whatever is added to this gun's entity list must be an
        // EntityScalable. A flame without modifiers has finished fading and is dropped.
        flame.update(dt);
        return !static_cast<EntityScalable&>(flame).hasModifiers();
    });
}

void GunTurret5::aimAtTarget()
{
    const float heading = mFinder->mHeading;
    if (mAngle >= heading - kAimTolerance && mAngle <= heading + kAimTolerance)
        return;
    const float d = Utils::angleDifference(mAngle, heading);
    // A difference of -30 becomes direction -1 and 30 degrees left. This replaces the unfinished
    // turn, so the gun follows a moving target.
    if (d < 0.0f) {
        mTurnDirection = -1;
        mRemainingTurn = -d;
    } else {
        mTurnDirection = 1;
        mRemainingTurn = d;
    }
}

void GunTurret5::render()
{
    mAnimation->RenderEx(screenX(), screenY(), Utils::toRadians(Utils::normalizeAngle(mAngle)), 1.0f);
    renderEffects();
    renderEntities();
}

void GunTurret5::process()
{
    processCommon();
    mFinder->process();
    processEntities();
    // A tint of 0 leaves pure red, and 255 shows the animation in its own colours.
    mAnimation->SetColor(ARGB(255, 255, static_cast<int>(mTint), static_cast<int>(mTint)));
}

void GunTurret5::fire(float dt, WeaponList& shots)
{
    if (!mMayFire || mZone == Above)
        return;
    LevelWorld* world = LevelWorld::instance();
    for (const auto& weapon : mWeapons) {
        // In one call a weapon either counts or fires, not both.
        if (weapon->mShotDelay > weapon->mTimer) {
            weapon->mTimer += dt;
            continue;
        }
        // The excess is carried over: a timer of 0.52 with a delay of 0.5 restarts at 0.02, which
        // keeps the rate steady.
        weapon->mTimer -= weapon->mShotDelay;
        // Tested after the subtraction, so a shot due above the screen is dropped and not saved up
        // for later.
        if (screenY() < 0.0f)
            continue;
        ShotRequest request;
        request.mDescription = weapon.get();
        request.mRotate = true;
        request.mX = screenX();
        request.mY = screenY();
        request.mAngle = 0.0f;
        request.mOffsetX = mHotSpotX;
        request.mOffsetY = mHotSpotY;
        // The player's own shots: they hit enemies and installations.
        for (AbstractWeapon* shot : WeaponCreator::createEnemyShots(request))
            world->addPendingPlayerShot(shot);
        onAction("change-sprite-fire-14");
    }
}

void GunTurret5::onAction(const std::string& name)
{
    if (name == "start-open-trap") {
        // Without looping the animation comes to a stop, which is what update() waits for to open
        // the gun.
        mAnimation->SetMode(HGEANIM_FWD | HGEANIM_NOLOOP);
        mAnimation->Play();
        mState = Opening;
    } else if (name == "change-sprite-fire-14") {
        mAnimation->SetFrame(14);
        // The timer's name comes back to onAction() and selects the second frame.
        addModifier(new TimerModifier("change-sprite-fire-15", this, 0.15f));
        addMuzzleFlame(83.0f, 36.0f);
        addMuzzleFlame(83.0f, 49.0f);
    } else if (name == "change-sprite-fire-15") {
        mAnimation->SetFrame(15);
    }
}

void GunTurret5::addMuzzleFlame(float dx, float dy)
{
    const PathPoint origin{screenX(), screenY()};
    // The offset is given for an unturned gun and rotated about its centre. At angle 0 a gun at
    // (400, 300) lights its flames at (483, 336) and (483, 349).
    const PathPoint at = Utils::rotatePoint(PathPoint{origin.x + dx, origin.y + dy}, origin, mAngle);
    addEntity(makeMuzzleFlame(at.x, at.y, mAngle, kFlameFade, 0.7f, 0.4f).release());
}

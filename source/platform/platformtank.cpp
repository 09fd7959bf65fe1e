/*
 * Runs a production line of tanks on a moving base. The platform scrolls to its stand line, then a
 * body and a head drive out on move modifiers, whose end events come back through onAction and
 * trigger the next stage. A destroyed gun's tank becomes the damaged body, then a free-rolling
 * wreck, while the same body, head and gun parts are put back to serve the next tank. The turret
 * is a separate child platform to which update, render, process, hits and target searches are
 * passed on by hand. Once the hangar has exploded, no further tank is started.
 */
#include "platform/platformtank.h"

#include "enemy/part/partsprite.h"
#include "entity/entity.h"
#include "helper/utilsgeometry.h"
#include "hge/hgesprite.h"
#include "log.h"
#include "modifier/alphamodifier.h"
#include "modifier/movemodifier.h"
#include "modifier/rotationmodifier.h"
#include "modifier/sequencemodifier.h"
#include "modifier/timermodifier.h"
#include "platform/platformsteps.h"
#include "platform/platformvulcan.h"
#include "resourcemanager.h"
#include "enemy/part/guntank.h"

#include <algorithm>

namespace {

constexpr float kStandLine = -50.0f;
constexpr float kDriveAngle = 45.0f;
constexpr float kDriveSpeed = 40.0f;
// The two legs must add up to kHeadDrive: 165 + 115 = 280. Body and head then travel together at
// 40 px/s and stop after 7 seconds; the split only exists so that "touch-move" is raised on the
// way.
constexpr float kFirstLeg = 165.0f;
constexpr float kSecondLeg = 115.0f;
constexpr float kHeadDrive = 280.0f;
// Compared with the turret's own y, which is 254 below the base. At the stand line it is about -50
// + 254 = 204: under 512, so still shut, but over 10, so switching to kOpenTurret opens it on its
// next update.
constexpr float kClosedTurret = 512.0f;
constexpr float kOpenTurret = 10.0f;

// Guns by circle, damaged once their top edge is below the screen's top,
// whatever the shot; bodies by polygon, sounding while they survive; no
// damage explosions.
const PlatformHitRule kHit = [] {
    PlatformHitRule rule;
    rule.testActive = false;
    rule.gunLine = PlatformHitRule::GunLine::TopEdge;
    rule.polygonSound = PlatformHitRule::Sound::WhenSurvives;
    rule.damageNeedsSpentShot = false;
    rule.damageExplosion = false;
    return rule;
}();

// The wrecks over the base, the decorations over everything.
const PlatformRenderRule kRender = [] {
    using Layer = PlatformRenderRule::Layer;
    PlatformRenderRule rule;
    rule.testVisible = false;
    rule.order = {Layer::Sprite, Layer::Own, Layer::Animations, Layer::Effects, Layer::Parts, Layer::Decorations,
                  Layer::End};
    return rule;
}();

// The id is the event name that the listener receives, so it is set only together with a listener;
// a null listener makes a silent move.
MoveModifier* move(AbstractEntity* target, float speed, float angle, float distance, AppearanceListener* listener,
                   const char* id)
{
    auto* modifier = new MoveModifier(target, speed, angle, distance);
    if (listener) {
        modifier->setListener(listener);
        modifier->setId(id);
    }
    return modifier;
}

// The angle is stored in both degrees and radians, and the two must change together.
void turnTo(AbstractEntity& entity, float angle)
{
    entity.mAngle = angle;
    entity.mAngleRad = Utils::toRadians(angle);
}

int randomDirection(HGE* hge)
{
    return hge->Random_Int(0, 1) == 1 ? 1 : -1;
}

}  // namespace

PlatformTank::PlatformTank()
{
    setRules(&kHit, &PlatformRules::kTurningMachineProcess, &kRender);
}

PlatformTank::~PlatformTank() = default;

void PlatformTank::findParts()
{
    // The part pointers stay valid until a part is removed, so the removal count serves as the
    // cache key. The starting value of -1 forces the first lookup. A part that has gone turns into
    // null here, which is why methods call this before they test or use a pointer.
    if (mPartsFoundAt == getPartRemovals())
        return;
    mPartsFoundAt = getPartRemovals();
    mBody = dynamic_cast<PartSprite*>(findPart("tank-body"));
    mHead = dynamic_cast<PartSprite*>(findPart("tank-head"));
    mBodyBad = dynamic_cast<PartSprite*>(findPart("tank-body-bad"));
    mHeadBad = dynamic_cast<PartSprite*>(findPart("tank-head-bad"));
    mGun = dynamic_cast<GunTank*>(findPart("gun-tank"));
}

void PlatformTank::update(float dt)
{
    if (mY < kStandLine)
        moveBySpeed(dt);
    // mWaiting makes this happen once. Later tanks are started by breakBody, not from here.
    if (mY >= kStandLine && mWaiting) {
        mWaiting = false;
        startDrive();
        if (mTurretVulcan)
            mTurretVulcan->mOpenHeight = kOpenTurret;
    }
    // Far above the screen only the scrolling runs; parts and the base's own modifiers stand
    // still. The turret and the wrecks are updated regardless.
    if (mY >= -(mHeight + kFarAboveMargin)) {
        updateInPlace(dt, hasHeadPart());
        updateModifiers(dt);
    }
    for (const auto& wreck : mWrecks) {
        if (!wreck->mVisible)
            continue;
        wreck->mOffsetX = mX;
        wreck->mOffsetY = mY;
        wreck->update(dt);
    }
    mTurret.update(mX, mY, dt);
}

void PlatformTank::render()
{
    if (mY >= -(mHeight + kFarAboveMargin))
        AbstractPlatform::render();
    mTurret.render();
}

void PlatformTank::renderOwnLayer()
{
    for (const auto& wreck : mWrecks) {
        if (wreck->mVisible)
            wreck->render();
    }
}

void PlatformTank::process()
{
    processModifiers();
    AbstractPlatform::process();
    // A wreck's fade may call onAction from inside this loop. That call only hides the wreck, so
    // the vector does not change while it is being walked; the erasing waits until the loop is
    // over.
    for (const auto& wreck : mWrecks) {
        if (wreck->mVisible)
            wreck->process();
    }
    // A wreck hidden by the end of its fade goes for good.
    std::erase_if(mWrecks, [](const std::unique_ptr<Entity>& wreck) { return !wreck->mVisible; });
    mTurret.process();
}

void PlatformTank::hitBy(AbstractWeapon* shot)
{
    AbstractPlatform::hitBy(shot);
    mTurret.hitBy(shot);
}

AbstractPart* PlatformTank::findNearestTarget(float* point)
{
    // The base's own search finishes first, and its result goes into the turret's search together
    // with the same point.
    return mTurret.findNearestTarget(AbstractPlatform::findNearestTarget(point), point);
}

AbstractPlatform::PartFate PlatformTank::fateOfDestroyed(PlatformPartRecord& record)
{
    findParts();
    // One gun object serves tank after tank, so it must not be removed like other parts;
    // afterPartDestroyed resets it instead.
    if (record.mPart.get() != mGun)
        return PartFate::Remove;
    // The damaged body still shows: the gun holds out.
    return mBodyBad && mBodyBad->mVisible ? PartFate::Spare : PartFate::Keep;
}

void PlatformTank::afterPartDestroyed(PlatformPartRecord& record, bool exploded)
{
    if (record.mPart.get() == mGun && mGun)
        mGun->reset();
}

void PlatformTank::onAction(const std::string& name)
{
    findParts();
    if (name == "init") {
        // Only these three parts are compulsory. "tank-head-bad" and "gun-tank" are tested where
        // they are used, and the steps that need them are skipped without them.
        for (const char* part : {"tank-body", "tank-head", "tank-body-bad"}) {
            if (!findPart(part))
                LOG_FATAL("The tank of " << mFileName << " has no part \"" << part << "\"");
        }
        turnTo(*mBody, kDriveAngle);
        mBodyBad->mVisible = false;
        std::unique_ptr<PlatformVulcan> turret = PlatformSteps::buildChildAs<PlatformVulcan>(
            kTurretFile, mX + kTurretX, mY + kTurretY, mSpeed, "PlatformVulcan");
        turret->mOpenHeight = kClosedTurret;
        // The plain pointer has to be taken before the move below hands ownership to mTurret.
        mTurretVulcan = turret.get();
        mTurret.set(std::move(turret), kTurretX, kTurretY);
    } else if (name == "touch-move") {
        // There is a single damaged-body part, so the previous tank's remains must become an
        // independent wreck before the next tank can break. Hiding that part also ends the time in
        // which fateOfDestroyed spares the gun.
        if (mBodyBad && mBodyBad->mVisible)
            leaveWreck();
        if (mBody) {
            mBody->removeAllModifiers();
            mBody->addModifier(move(mBody, kDriveSpeed, kDriveAngle, kSecondLeg, this, "end-move"));
        }
    } else if (name == "end-move") {
        if (!mGun || !mHead)
            return;
        // The gun takes over exactly where the head stopped. The head returns hidden to the start,
        // and breakBody shows it again for the next tank. From (51, 0), 280 px at 45 degrees ends
        // near (249, 198).
        turnTo(*mGun, kDriveAngle);
        mGun->mVisible = true;
        mGun->setPosition(mHead->mX, mHead->mY);
        mHead->mVisible = false;
        mHead->setPosition(kBodyX, kBodyY);
    } else if (name == "explode-tank-head") {
        if (mExploded)
            return;
        launchHead();
        breakBody();
    } else if (name == "end-move-tank-head") {
        if (mHeadBad) {
            mHeadBad->removeAllModifiers();
            mHeadBad->mVisible = false;
        }
    } else if (name == "end-alpha-modifier") {
        // The oldest wreck still showing: hidden now, deleted by the next
        // process (its own fade is reporting from inside its process).
        const auto oldest = std::find_if(mWrecks.begin(), mWrecks.end(),
                                         [](const std::unique_ptr<Entity>& wreck) { return wreck->mVisible; });
        if (oldest != mWrecks.end()) {
            (*oldest)->removeAllModifiers();
            (*oldest)->mVisible = false;
        }
    } else if (name == "explode-hangar") {
        explodeHangar();
    }
}

void PlatformTank::startDrive()
{
    findParts();
    if (mBody) {
        turnTo(*mBody, kDriveAngle);
        mBody->addModifier(move(mBody, kDriveSpeed, kDriveAngle, kFirstLeg, this, "touch-move"));
    }
    if (mHead) {
        turnTo(*mHead, kDriveAngle);
        mHead->removeAllModifiers();
        mHead->addModifier(move(mHead, kDriveSpeed, kDriveAngle, kHeadDrive, nullptr, ""));
    }
}

void PlatformTank::breakBody()
{
    findParts();
    if (!mBody || !mBodyBad)
        return;
    // The damaged body copies the place and angle of the intact one before that one is sent back
    // to the start. startDrive comes last because a move counts from the position at which it is
    // made.
    mBodyBad->mVisible = true;
    turnTo(*mBodyBad, mBody->mAngle);
    mBodyBad->setPosition(mBody->mX, mBody->mY);
    mBody->setPosition(kBodyX, kBodyY);
    if (mHead)
        mHead->mVisible = true;
    startDrive();
}

void PlatformTank::launchHead()
{
    findParts();
    if (!mHeadBad || !mGun)
        return;
    mHeadBad->mVisible = true;
    turnTo(*mHeadBad, mGun->mAngle);
    // Placed first: a move measures its way from where it is made.
    const PathPoint from{mGun->mX, mGun->mY};
    // The head appears 50 px ahead of the gun along its barrel: at 45 degrees that is about 35 px
    // right and 35 px down. It then flies 1300 px at 500 px/s, so "end-move-tank-head" comes after
    // 2.6 seconds.
    const PathPoint at = Utils::rotatePoint(PathPoint{from.x + 50.0f, from.y}, from, mGun->mAngle);
    mHeadBad->setPosition(at.x, at.y);
    mHeadBad->addModifier(move(mHeadBad, 500.0f, mGun->mAngle, 1300.0f, this, "end-move-tank-head"));
    mHeadBad->addModifier(new RotationModifier(mHeadBad, 200.0f, -1.0f, randomDirection(mHge)));
}

void PlatformTank::leaveWreck()
{
    auto wreck = std::make_unique<Entity>();
    hgeSprite* sprite = ResourceManager::instance()->getSprite("tank-body-bad", true, true);
    wreck->setSprite(sprite);
    if (hgeSprite* look = mBodyBad->getSprite()) {
        float hotX = 0.0f;
        float hotY = 0.0f;
        // The same hot spot keeps the picture from jumping when the wreck replaces the part, and
        // makes it turn about the same point.
        look->GetHotSpot(&hotX, &hotY);
        sprite->SetHotSpot(hotX, hotY);
    }
    wreck->setPosition(mBodyBad->mX, mBodyBad->mY);
    turnTo(*wreck, mBodyBad->mAngle);
    // The wreck's position is relative to the base. The offset is set here for the first frame and
    // refreshed by each update.
    wreck->mOffsetX = mX;
    wreck->mOffsetY = mY;
    mBodyBad->mVisible = false;

    // Three modifiers run side by side: the roll at once, the turn after 2 seconds, the fade after
    // 4. All wrecks share these times, so the oldest one finishes first, and onAction relies on
    // that. The modifiers' plain pointers survive the vector's growth because the entity itself
    // stays where it was allocated.
    wreck->addModifier(new MoveModifier(wreck.get(), kDriveSpeed, kDriveAngle, 900.0f));
    auto* turn = new SequenceModifier();
    turn->addModifier(new TimerModifier(2.0f));
    turn->addModifier(new RotationModifier(wreck.get(), 10.0f, -1.0f, randomDirection(mHge)));
    wreck->addModifier(turn);
    auto* fade = new SequenceModifier();
    fade->addModifier(new TimerModifier(4.0f));
    auto* alpha = new AlphaModifier(sprite, 120.0f, -1, true);
    alpha->setListener(this);
    alpha->setId("end-alpha-modifier");
    fade->addModifier(alpha);
    wreck->addModifier(fade);
    mWrecks.push_back(std::move(wreck));
}

void PlatformTank::explodeHangar()
{
    for (ExplosionZoneRecord& zone : explosionZones()) {
        if (zone.mAction == "touch1-ring" || zone.mAction == "touch2-ring")
            zone.mArmed = true;
    }
    // 550 px at 25 px/s takes 22 seconds.
    addModifier(move(this, 25.0f, 180.0f, 550.0f, this, "destroy"));
    if (mTurretVulcan)
        mTurretVulcan->destroyGun();
    for (PartSprite* look : {mBodyBad, mBody, mHead}) {
        if (!look || !look->mVisible)
            continue;
        // Dropping the drives also drops their end events, so a tank caught halfway no longer
        // brings out its gun.
        look->removeAllModifiers();
        look->addModifier(new AlphaModifier(look->getSprite(), 400.0f, -1, false));
    }
    if (mGun && mGun->mVisible) {
        // Leaves the health at -20 whatever it was: 300 - (300 + 20) = -20.
        mGun->mHealth -= mGun->mHealth + 20.0f;
        mGun->mTint = 0.0f;
    }
    mExploded = true;
}

#include "platform/helicopterwall.h"

#include "enemy/part/abstractpart.h"
#include "game.h"
#include "helper/stream.h"
#include "helper/utilsgeometry.h"
#include "level/user.h"
#include "log.h"
#include "modifier/rotationmodifier.h"
#include "modifier/timermodifier.h"
#include "platform/platformsteps.h"
#include "resourcemanager.h"
#include "weapon/shot1.h"
#include "weapon/shot8.h"
#include "weapon/shotrequest.h"
#include "weapondescription.h"

#include <limits>

namespace {

const char* const kWeapon = "shot-helicopter-wall";
constexpr float kSlowestSpin = 20.0f;
constexpr float kFastestSpin = 50.0f;
constexpr float kFireInterval = 2.0f;
constexpr float kSilentAbove = -50.0f;
// The muzzle homing missiles aim at, along an unturned arm from its hub.
constexpr PathPoint kMuzzle{230.0f, -40.0f};
constexpr float kTargetRange = 2000.0f;

// Every part is met, shown or hidden, in its own turned frame; a gun arm
// loses health (no damage explosion) only while the wall is on the screen
// or, hit on its outline, when it leaves no wreck; the fly zones stop no
// shot. The wall sounds a hit on a gun's outline only when the gun
// survives it, and a hit on an impeller only for a shot already spent.
PlatformHitRule hitRule(PlatformHitRule::GunLine gunLine, PlatformHitRule::Sound sound)
{
    PlatformHitRule rule;
    rule.testActive = false;
    rule.everyPart = true;
    rule.everyPartSpins = true;
    rule.zonesStopShots = false;
    rule.gunLine = gunLine;
    rule.polygonSound = sound;
    rule.damageNeedsSpentShot = false;
    rule.damageExplosion = false;
    rule.wreckLine = std::numeric_limits<float>::infinity();
    return rule;
}

const PlatformHitRule kWallHit =
    hitRule(PlatformHitRule::GunLine::OnScreen, PlatformHitRule::Sound::WhenSpentAndSurvives);
const PlatformHitRule kRadarHit = hitRule(PlatformHitRule::GunLine::OnScreenSound, PlatformHitRule::Sound::WhenSpent);

// Every part, shown or not, is processed; the zones turn with their parts
// and only god mode spares the ship, tested where the cursor puts it once
// it is near; a broken part's debris are of "impeller-gun-texture", its
// wreck keeps the sprite's own hot spot and its action is raised at once.
const PlatformProcessRule kProcess = [] {
    PlatformProcessRule rule;
    rule.shipFrom = PlatformProcessRule::ShipFrom::Cursor;
    rule.protection = PlatformProcessRule::Protection::GodOnly;
    rule.processDecorations = false;
    rule.processAnimations = false;
    rule.wreck = PlatformProcessRule::Wreck::SpriteAsItIs;
    rule.arming = PlatformProcessRule::Arming::RaiseAtOnce;
    rule.squarePreTest = true;
    rule.everyPartSpins = true;
    rule.processHiddenParts = true;
    rule.turnPointsAboutPart = true;
    rule.debrisSprite = "impeller-gun-texture";
    return rule;
}();

const PlatformRenderRule kRender = [] {
    PlatformRenderRule rule;
    rule.testVisible = false;
    return rule;
}();

constexpr HelicopterWall::Arm kWallArms[] = {
    {"impeller-right", false, 0.0f},
    {"gun-right", false, 0.0f},
    {"gun-left", false, 0.0f},
    {"impeller-left", false, 0.0f},
};
constexpr HelicopterWall::Arm kRadarArms[] = {
    {"impeller1", true, 0.0f},
    {"impeller2", true, 120.0f},
    {"impeller3", true, 240.0f},
};
// The radar is a square this large once it starts.
constexpr float kRadarSize = 500.0f;

}  // namespace

const HelicopterWall::Side HelicopterWall::kSides[2] = {
    {"fire-right", "gun-right", "impeller-right", 2, 2.0f},
    {"fire-left", "gun-left", "impeller-left", 0, 3.0f},
};

// The wall leaves once its top edge is below the screen, the radar once its
// top edge is a whole height below it; the radar never fires.
const HelicopterWall::Variant HelicopterWall::kWallVariant{&kWallHit, 0.0f, kWallArms, true, 0.0f};
const HelicopterWall::Variant HelicopterWall::kRadarVariant{&kRadarHit, 1.0f, kRadarArms, false, kRadarSize};

HelicopterWall::HelicopterWall() : HelicopterWall(kWallVariant) {}

HelicopterWall::HelicopterWall(const Variant& variant) : mVariant(variant)
{
    setRules(variant.hit, &kProcess, &kRender);
}

HelicopterWall::~HelicopterWall() = default;

bool HelicopterWall::farAbove() const
{
    return mY < -(mWidth + kFarAboveMargin);
}

float HelicopterWall::farMargin() const
{
    return mWidth - mHeight + kFarAboveMargin;
}

void HelicopterWall::update(float dt)
{
    updateWith(dt, hasHeadPart(), farMargin());
    if (!farAbove())
        updateModifiers(dt);
}

void HelicopterWall::render()
{
    if (farAbove())
        return;
    renderWith(farMargin());
    renderModifiers();
}

void HelicopterWall::process()
{
    if (farAbove())
        return;
    AbstractPlatform::process();
    processModifiers();
}

void HelicopterWall::updateScreenState()
{
    const float centreY = mY + mHeight / 2.0f;
    const float top = centreY - mWidth / 2.0f;
    const float bottom = centreY + mWidth / 2.0f;
    const float screen = static_cast<float>(Game::instance()->mHeight);
    if (bottom < 0.0f)
        mScreenState = Above;
    else if (bottom <= screen)
        mScreenState = OnScreen;
    else if (top - mVariant.goneBelowHeights * mHeight > screen)
        mScreenState = Gone;
}

bool HelicopterWall::isUserProtected()
{
    return PlatformSteps::isUserProtectedGodOnly();
}

AbstractPart* HelicopterWall::damageTaker(AbstractPart& hit)
{
    return hit.mName == "gun-right" || hit.mName == "gun-left" ? &hit : nullptr;
}

AbstractPart* HelicopterWall::findNearestTarget(float* point)
{
    float shipX = 0.0f;
    float shipY = 0.0f;
    User::getCenter(shipX, shipY);
    float best = kTargetRange;
    AbstractPart* nearest = nullptr;
    for (const auto& record : getParts()) {
        AbstractPart* part = record->mPart.get();
        if (!part->mVisible || part->mDestroyed || part->getShapes().empty() || !part->mCanDamage)
            continue;
        const PathPoint hub{part->screenX(), part->screenY()};
        const PathPoint aim = Utils::rotatePoint(PathPoint{hub.x + kMuzzle.x, hub.y + kMuzzle.y}, hub, part->mAngle);
        const float d = Utils::distance(aim.x, aim.y, shipX, shipY);
        if (d < best) {
            best = d;
            nearest = part;
            point[0] = aim.x;
            point[1] = aim.y;
        }
    }
    return nearest;
}

void HelicopterWall::onAction(const std::string& name)
{
    if (name == "init") {
        start();
        return;
    }
    for (const Side& side : kSides) {
        if (name == side.event)
            fire(side);
    }
}

void HelicopterWall::start()
{
    mSpinSpeed = mHge->Random_Float(kSlowestSpin, kFastestSpin);
    mSpinDirection = mHge->Random_Int(0, 1) == 1 ? 1 : -1;
    // A missing arm only does not spin.
    for (const Arm& arm : mVariant.arms) {
        AbstractPart* part = findPart(arm.part);
        if (!part)
            continue;
        part->addModifier(new RotationModifier(part, mSpinSpeed, -1.0f, mSpinDirection));
        if (arm.setAngle) {
            part->mAngle = arm.angle;
            part->mAngleRad = Utils::toRadians(arm.angle);
        }
    }
    if (mVariant.size > 0.0f) {
        mWidth = mVariant.size;
        mHeight = mVariant.size;
    }
    if (!mVariant.fires)
        return;
    mWeapon = ResourceManager::instance()->getWeapon(kWeapon);
    if (!mWeapon)
        LOG_FATAL("Can not find weapon name " << kWeapon << " (" << mFileName << ")");
    for (const Side& side : kSides) {
        // A gun fires about its impeller: a gun without one is a broken file.
        if (findPart(side.gun) && !findPart(side.impeller))
            LOG_FATAL("The helicopter wall of " << mFileName << " has no part \"" << side.impeller
                                                << "\" for its gun \"" << side.gun << "\"");
        addModifier(new TimerModifier(side.event, this, side.firstDelay));
    }
}

void HelicopterWall::fire(const Side& side)
{
    // A side whose gun is gone stays silent from then on; so does one whose
    // impeller has been shot away under its gun.
    const AbstractPart* gun = findPart(side.gun);
    const AbstractPart* impeller = findPart(side.impeller);
    if (!gun || !impeller)
        return;
    // Like every shooter of this weapon, silent while still above the
    // screen.
    if (mY > kSilentAbove)
        Stream::instance()->playEffect(kWeapon);
    fireSide(*impeller, side.mount, *gun);
    addModifier(new TimerModifier(side.event, this, kFireInterval));
}

void HelicopterWall::fireSide(const AbstractPart& impeller, int side, const AbstractPart& gun)
{
    ShotRequest request;
    request.mDescription = const_cast<WeaponDescription*>(mWeapon);
    request.mRotate = true;
    request.mX = mX;
    request.mY = mY;
    request.mAngle = 0.0f;
    request.mOffsetX = impeller.mX;
    request.mOffsetY = impeller.mY;
    addShotsToLevel(makeShots(side, request, gun.mAngle));
}

WeaponList HelicopterWall::makeShots(int side, const ShotRequest& request, float gunAngle) const
{
    WeaponList shots;
    const WeaponDescription* weapon = request.mDescription;
    if (!weapon)
        return shots;
    const bool reflect = !getProperty("reflect", false).empty();
    const PathPoint hub{request.mX + request.mOffsetX, request.mY + request.mOffsetY};
    float turn = 90.0f;
    for (const Barrel& barrel : weapon->barrelsOf(side)) {
        const PathPoint at =
            Utils::rotatePoint(PathPoint{request.mX + barrel.mX, request.mY + barrel.mY}, hub, gunAngle);
        const float heading = gunAngle + turn;
        turn = -turn;
        AbstractWeapon* shot = nullptr;
        if (reflect) {
            auto* ball = new Shot8();
            ball->setPosition(at.x, at.y);
            ball->mAngle = Utils::normalizeAngle(heading);
            ball->mAngleRad = Utils::toRadians(ball->mAngle);
            ShotRequest own = request;
            own.mX = at.x;
            own.mY = at.y;
            own.mAngle = ball->mAngle;
            ball->init(&own);
            shot = ball;
        } else {
            shot = new Shot1(weapon->mSprite, weapon->mParticle, at.x, at.y, heading);
        }
        shot->arm(*weapon);
        shots.push_back(shot);
    }
    return shots;
}

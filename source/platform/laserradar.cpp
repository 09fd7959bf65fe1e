/*
 * Works by named events and by polling. "init" builds the turret, the beams, the fire and two
 * timers, and later names throw things or put beams out. In a frame the base platform runs first,
 * then the modifiers and the carried turret, fire and debris, which are handed the platform's
 * current position. Two cached part-removal counts spare name lookups: one guards the pointer to
 * the third beam, the other tells when the turret has lost a part and its gun must be looked for.
 */
#include "platform/laserradar.h"

#include "enemy/part/abstractpart.h"
#include "entity/entity.h"
#include "game.h"
#include "hge/hgeparticle.h"
#include "hge/hgesprite.h"
#include "helper/utilsgeometry.h"
#include "modifier/timermodifier.h"
#include "platform/platformsteps.h"
#include "platform/turretlaserradar.h"
#include "resourcemanager.h"

#include <numbers>

namespace {

constexpr float kBeamHeight = 24.0f;
constexpr float kLongBeam = 700.0f;
constexpr float kGlowBlink = 700.0f;
constexpr float kRadarAngle = 137.0f;
constexpr float kFirstThrow = 0.5f;
constexpr float kStoneGap = 0.15f;
constexpr float kStoneX = 89.0f;
constexpr float kStoneY = 290.0f;
constexpr float kStoneSpread = 60.0f;
constexpr float kDebrisX = 91.0f;
constexpr float kDebrisY = 290.0f;

// The beams: part, length, angle.
struct Beam
{
    const char* part;
    float length;
    float angle;
};
constexpr Beam kBeams[] = {{"laser-1", 400.0f, 137.0f}, {"laser-2", 160.0f, 223.0f}, {"laser-3", 250.0f, 180.0f}};
// The glows are listed too because hiding goes by exact name, while kBeams names only the beams
// and setupLaser derives the glow from each.
constexpr const char* kAllBeams[] = {"laser-1", "laser-1b", "laser-2", "laser-2b", "laser-3", "laser-3b"};

// A gun is hit by its circle: a shielded one only flashes, an open one ends
// the shot without its burst, always sounds, and takes damage from its top
// edge. A heap of stones answers only to the radar's own test, and a fly
// zone that stops a shot sounds the weapon's damage.
const PlatformHitRule kHit = [] {
    PlatformHitRule rule;
    rule.shieldPassesShot = true;
    rule.gunLine = PlatformHitRule::GunLine::TopEdgeSpentShot;
    rule.gunHitBeforeExplode = true;
    rule.neverAskedPart = "stone";
    rule.zoneStopSound = "damage-from-weapon";
    return rule;
}();

void turnPart(AbstractPart& part, float angle)
{
    // Degrees and radians are stored together, so they must change together: 90 degrees gives
    // about 1.571.
    part.mAngle = Utils::normalizeAngle(angle);
    part.mAngleRad = part.mAngle * std::numbers::pi_v<float> / 180.0f;
}

// The beam image shows length px of its texture.
void stretch(AbstractPart* part, float length)
{
    if (!part)
        return;
    if (hgeSprite* image = PlatformSteps::partImage(*part))
        image->SetTextureRect(0.0f, 0.0f, length, kBeamHeight, true);
}

}  // namespace

LaserRadar::LaserRadar()
{
    setRules(&kHit, nullptr, nullptr);
}

LaserRadar::~LaserRadar() = default;

bool LaserRadar::thirdBeamShines()
{
    // The pointer is looked up again once any part has left, so it can't outlive its beam. The
    // starting count of -1 forces the first lookup.
    if (mThirdBeamFoundAt != getPartRemovals()) {
        mThirdBeamFoundAt = getPartRemovals();
        mThirdBeam = findPart("laser-3");
    }
    return mThirdBeam && mThirdBeam->mVisible;
}

void LaserRadar::update(float dt)
{
    AbstractPlatform::update(dt);
    if (mY < -(mHeight + kFarAboveMargin))
        return;
    // Reached only near or on the screen: farther up the base update still runs, but modifiers,
    // turret, fire and debris stand still.
    updateModifiers(dt);
    mTurret.update(mX, mY, dt);
    if (mFire) {
        // The offset is set before the fire's own update, so that update already works from this
        // frame's place.
        mFire->mOffsetX = mX;
        mFire->mOffsetY = mY;
        mFire->update(dt);
    }
    mDebris.follow(mX, mY);
    mDebris.update(dt);
    mDebris.removeFaded();
    if (mTurretWrecked || !mTurret)
        return;
    const AbstractPlatform& turret = *mTurret.get();
    // The gun can only have gone if a part was removed, so an unchanged count skips the search by
    // name.
    if (turret.getPartRemovals() == mTurretRemovalsSeen)
        return;
    mTurretRemovalsSeen = turret.getPartRemovals();
    if (turret.findPart("gun"))
        return;
    // Set before the wreck is looked for, so the turret is not examined again even when the
    // platform has no "turret-bb".
    mTurretWrecked = true;
    if (AbstractPart* wreck = findPart("turret-bb"); wreck && !wreck->mVisible)
        wreck->mVisible = true;
}

void LaserRadar::render()
{
    if (mY < -(mHeight + kFarAboveMargin))
        return;
    AbstractPlatform::render();
    mTurret.render();
    if (mFire)
        mFire->render();
    mDebris.render();
}

void LaserRadar::process()
{
    AbstractPlatform::process();
    // Without the far-above margin the others keep.
    if (mY < -mHeight)
        return;
    processModifiers();
    mTurret.process();
    mDebris.process();
    if (mFire)
        mFire->process();
}

void LaserRadar::hitBy(AbstractWeapon* shot)
{
    AbstractPlatform::hitBy(shot);
    mTurret.hitBy(shot);
}

AbstractPart* LaserRadar::findNearestTarget(float* point)
{
    // The platform's own search runs first, and its result goes to the turret's search together
    // with the same point.
    return mTurret.findNearestTarget(AbstractPlatform::findNearestTarget(point), point);
}

std::size_t LaserRadar::hitChildren(const AbstractPlatform* (&out)[kMaxHitChildren]) const
{
    if (!mTurret)
        return 0;
    // The slot is written only when the returned count is 1; on 0 the caller's array is left as it
    // was.
    out[0] = mTurret.get();
    return 1;
}

void LaserRadar::onAction(const std::string& name)
{
    if (name == "init") {
        createTurret();
        mFirePointX = kFireX;
        mFirePointY = kFireY;
        if (AbstractPart* radar = findPart("radar"))
            turnPart(*radar, kRadarAngle);
        for (const Beam& beam : kBeams)
            setupLaser(beam.part, beam.length, beam.angle);
        mFire = std::make_unique<Entity>();
        hgeParticleSystem* fire = ResourceManager::instance()->getParticle("laser-radar-fire", true);
        mFire->setParticleSystem(fire);
        mFire->setPosition(mFirePointX, mFirePointY);
        mFire->mOffsetX = mX;
        mFire->mOffsetY = mY;
        // FireAt takes the place on the screen, while the entity keeps its place on the platform
        // and the offset apart: with mX at 100 the fire starts at x 188.
        fire->FireAt(mX + mFirePointX, mY + mFirePointY);
        mFire->mParticlesFollow = true;
        addModifier(new TimerModifier(Throwing::kDebrisEvent, this, kFirstThrow));
        addModifier(new TimerModifier("throw-stone", this, kFirstThrow));
    } else if (name == "throw-stone") {
        throwStone(kStoneX, kStoneY, mHge->Random_Float(0.0f, kStoneSpread));
        const float difficulty = Game::instance()->mDifficulty;
        // Armed again whether or not a stone flew, so the event keeps coming after the third beam
        // is out. The gap grows with difficulty: 2 gives 0.30, and a negative value counts as 1,
        // giving 0.15.
        addModifier(new TimerModifier("throw-stone", this, kStoneGap * (difficulty < 0.0f ? 1.0f : difficulty)));
    } else if (name == Throwing::kDebrisEvent) {
        // Unlike the stones, nothing is armed here: the next piece is armed by the throw itself,
        // so the stream ends with the third beam.
        throwDebris();
    } else if (name == "translator-explode") {
        for (const char* part : {"laser-3", "laser-3b"}) {
            if (AbstractPart* beam = findPart(part))
                beam->mVisible = false;
        }
        // Beam and glow must get the same length, or the glow would no longer cover the beam; both
        // go from 160 to 700 px.
        stretch(findPart("laser-2"), kLongBeam);
        stretch(findPart("laser-2b"), kLongBeam);
        if (mFire && mFire->getParticleSystem())
            mFire->getParticleSystem()->Stop(false);
    } else if (name == "radar-explode") {
        for (const char* part : kAllBeams) {
            if (AbstractPart* beam = findPart(part))
                beam->mVisible = false;
        }
        if (mTurretShield)
            mTurretShield->mShielded = false;
        // Runs the translator's step for the sake of the fire. It shows no beam, so the beams just
        // hidden stay dark, and after an earlier "translator-explode" it only sets the same values
        // again.
        onAction("translator-explode");
    }
}

void LaserRadar::createTurret()
{
    std::unique_ptr<TurretLaserRadar> turret = PlatformSteps::buildChildAs<TurretLaserRadar>(
        kTurretFile, mX + kTurretX, mY + kTurretY, 0.0f, "TurretLaserRadar");
    // Taken before the move empties the local pointer. It owns nothing and is valid only while
    // mTurret holds this turret.
    mTurretShield = turret.get();
    mTurret.set(std::move(turret), kTurretX, kTurretY);
}

void LaserRadar::setupLaser(const char* name, float length, float angle)
{
    if (AbstractPart* beam = findPart(name)) {
        turnPart(*beam, angle);
        stretch(beam, length);
    }
    // The glow is handled apart from the beam, so a missing "laser-1" does not keep "laser-1b"
    // from being set up.
    const std::string glowName = std::string(name) + "b";
    AbstractPart* glow = findPart(glowName);
    if (!glow)
        return;
    turnPart(*glow, angle);
    stretch(glow, length);
    if (hgeSprite* image = PlatformSteps::partImage(*glow))
        glow->addModifier(PlatformSteps::blink(image, kGlowBlink, true));
}

void LaserRadar::throwStone(float dx, float dy, float angle)
{
    if (thirdBeamShines())
        Throwing::throwStone(*this, Throwing::kHeavyStone, dx, dy, angle);
}

void LaserRadar::throwDebris()
{
    if (thirdBeamShines())
        mDebris.throwPiece(*this, *this, kDebrisX, kDebrisY);
}

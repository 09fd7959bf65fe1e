#include "platform/laserradar.h"

#include "enemy/enemydescription.h"
#include "enemy/part/abstractpart.h"
#include "enemy/stone.h"
#include "entity/entity.h"
#include "game.h"
#include "hge/hgeparticle.h"
#include "hge/hgesprite.h"
#include "helper/utilsgeometry.h"
#include "modifier/alphamodifier.h"
#include "modifier/movemodifier.h"
#include "modifier/rotationmodifier.h"
#include "modifier/scalemodifier.h"
#include "modifier/timermodifier.h"
#include "platform/platformsteps.h"
#include "platform/turretlaserradar.h"
#include "resourcemanager.h"

#include <numbers>

namespace {

constexpr float kFarAboveMargin = AbstractPlatform::kFarAboveMargin;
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
constexpr float kDebrisGap = 0.08f;
constexpr float kDebrisSpeed = 200.0f;
constexpr float kDebrisSpin = 190.0f;
constexpr float kStoneHealth = 15.0f;
constexpr float kStoneSlowest = 80.0f;
constexpr float kStoneFastest = 350.0f;
constexpr float kStoneGrowth = 10.0f;
constexpr float kStoneSmallest = 0.0001f;
constexpr float kStoneSpin = 210.0f;
// A piece of debris keeps its endless flight and spin once its fade ends.
constexpr std::size_t kSpentDebrisModifiers = 2;

// The beams: part, length, angle.
struct Beam
{
    const char* part;
    float length;
    float angle;
};
constexpr Beam kBeams[] = {{"laser-1", 400.0f, 137.0f}, {"laser-2", 160.0f, 223.0f}, {"laser-3", 250.0f, 180.0f}};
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
    updateModifiers(dt);
    mTurret.update(mX, mY, dt);
    if (mFire) {
        mFire->mOffsetX = mX;
        mFire->mOffsetY = mY;
        mFire->update(dt);
    }
    updateEntitiesDropping([dt](AbstractEntity& entity) {
        entity.update(dt);
        auto* piece = dynamic_cast<Entity*>(&entity);
        return piece && piece->activeModifierCount() == kSpentDebrisModifiers;
    });
    if (mTurretWrecked || !mTurret)
        return;
    const AbstractPlatform& turret = *mTurret.get();
    if (turret.getPartRemovals() == mTurretRemovalsSeen)
        return;
    mTurretRemovalsSeen = turret.getPartRemovals();
    if (turret.findPart("gun"))
        return;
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
    renderEntities();
}

void LaserRadar::process()
{
    AbstractPlatform::process();
    // Without the far-above margin the others keep.
    if (mY < -mHeight)
        return;
    processModifiers();
    mTurret.process();
    processEntities();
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
    return mTurret.findNearestTarget(AbstractPlatform::findNearestTarget(point), point);
}

std::size_t LaserRadar::hitChildren(const AbstractPlatform* (&out)[kMaxHitChildren]) const
{
    if (!mTurret)
        return 0;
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
        fire->FireAt(mX + mFirePointX, mY + mFirePointY);
        mFire->mParticlesFollow = true;
        addModifier(new TimerModifier("throw-debris", this, kFirstThrow));
        addModifier(new TimerModifier("throw-stone", this, kFirstThrow));
    } else if (name == "throw-stone") {
        throwStone(kStoneX, kStoneY, mHge->Random_Float(0.0f, kStoneSpread));
        const float difficulty = Game::instance()->mDifficulty;
        addModifier(new TimerModifier("throw-stone", this, kStoneGap * (difficulty < 0.0f ? 1.0f : difficulty)));
    } else if (name == "throw-debris") {
        throwDebris();
    } else if (name == "translator-explode") {
        for (const char* part : {"laser-3", "laser-3b"}) {
            if (AbstractPart* beam = findPart(part))
                beam->mVisible = false;
        }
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
        onAction("translator-explode");
    }
}

void LaserRadar::createTurret()
{
    std::unique_ptr<TurretLaserRadar> turret = PlatformSteps::buildChildAs<TurretLaserRadar>(
        "turret-laser-radar.xml", mX + kTurretX, mY + kTurretY, 0.0f, "TurretLaserRadar");
    mTurretShield = turret.get();
    mTurret.set(std::move(turret), kTurretX, kTurretY);
}

void LaserRadar::setupLaser(const char* name, float length, float angle)
{
    if (AbstractPart* beam = findPart(name)) {
        turnPart(*beam, angle);
        stretch(beam, length);
    }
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
    if (!thirdBeamShines() || !mEnemies)
        return;
    EnemyDescription description;
    description.mSprite = "stone16";
    description.mHealth = kStoneHealth;
    description.mAngle = angle;
    description.mExplosion = "stone-explosion";
    auto stone = std::make_shared<Stone>();
    stone->init(description);
    stone->setSpeed(mHge->Random_Float(kStoneSlowest, kStoneFastest));
    stone->removeAllModifiers();
    stone->addModifier(new ScaleModifier(1, stone.get(), kStoneGrowth, kStoneSmallest, 1.0f));
    stone->addModifier(new RotationModifier(stone.get(), kStoneSpin, -1.0f));
    stone->addModifier(new MoveModifier(stone.get(), stone->mSpeed, angle, -1.0f));
    stone->setPosition(mX + dx, mY + dy);
    mEnemies->push_back(stone);
}

void LaserRadar::throwDebris()
{
    if (!thirdBeamShines())
        return;
    auto* piece = new Entity();
    piece->setSprite(ResourceManager::instance()->getSprite("stone14", true));
    piece->centerHotSpot();
    piece->mOffsetX = mX;
    piece->mOffsetY = mY;
    piece->setPosition(kDebrisX, kDebrisY);
    piece->mScale = mHge->Random_Float(0.65f, 0.8f);
    piece->addModifier(new MoveModifier(piece, kDebrisSpeed, mHge->Random_Float(0.0f, 359.0f), -1.0f));
    piece->addModifier(new RotationModifier(piece, kDebrisSpin, -1.0f));
    piece->addModifier(new AlphaModifier(piece->getSprite(), mHge->Random_Float(300.0f, 400.0f), -1, false));
    addEntity(piece);
    addModifier(new TimerModifier("throw-debris", this, kDebrisGap));
}

/*
 * Runs the thresher as a chain of events. init builds the effects and arms a timer for each stone
 * stream and for the debris; each timer's event throws a piece and arms the next timer, until
 * breakRotor clears them all. An empty mRotor is the shared sign of the broken state, tested by
 * the throwing methods and by breakRotor itself. The effects stand relative to the installation
 * and are moved along in process, whereas the wings fly at screen positions of their own and end
 * as explosion zones in processWings.
 */
#include "platform/thresher.h"

#include "enemy/part/abstractpart.h"
#include "entity/entity.h"
#include "game.h"
#include "helper/utilsgeometry.h"
#include "hge/hgeanim.h"
#include "hge/hgeparticle.h"
#include "hge/hgesprite.h"
#include "log.h"
#include "modifier/alphamodifier.h"
#include "modifier/movemodifier.h"
#include "modifier/rotationmodifier.h"
#include "modifier/timermodifier.h"
#include "platform/platformsteps.h"
#include "resourcemanager.h"

#include <algorithm>

namespace {

// Fly zones are tested where the mouse leads the ship and spare it in god
// mode alone; the gold shield breaks through the rotor's "body" zone,
// taking the body with it. Zones go off at the screen point of a landed wing
// or at the installation, leave no texture and raise only their zone
// actions.
const PlatformProcessRule kProcess = [] {
    PlatformProcessRule rule;
    rule.shipFrom = PlatformProcessRule::ShipFrom::Cursor;
    rule.protection = PlatformProcessRule::Protection::GodOnly;
    rule.shieldedZone = "body";
    rule.shieldBreaksPart = "helicopter-body";
    rule.zoneLeavesTexture = false;
    rule.zoneRaisesOwnAction = false;
    // Has to stay the same name as kWingSprite, which processWings gives to the zone of a landed
    // wing.
    rule.screenPointTexture = "thresher-wing-damaged";
    return rule;
}();

const char* const kWingSprite = "thresher-wing-damaged";
const char* const kWingExplosion = "helicopter-wing-damaged-explosion";
// A wing starts at this point, turned with the rotor about its hub.
constexpr PathPoint kHub{239.0f, 103.0f};
// This is 86 to the right of the hub and 1 above it, so the four wings start on a circle of about
// 86 around it.
constexpr PathPoint kWingTip{325.0f, 102.0f};
constexpr float kWingSpeed = 400.0f;
constexpr float kRotorSpin = 60.0f;
constexpr float kLightFade = 400.0f;
constexpr float kFirstThrow = 0.1f;
// A wing landed with its explosion ready for the next update.
constexpr float kLandedCountdown = 0.1f;
// A particle system's age once it has been stopped.
constexpr float kStoppedAge = -1.9f;

// A fired copy of the particle system at (x, y) of the installation whose
// live particles follow the emitter.
std::unique_ptr<Entity> makeEmitter(const Thresher::Effect& effect, float x, float y)
{
    auto emitter = std::make_unique<Entity>();
    hgeParticleSystem* particles = ResourceManager::instance()->getParticle(effect.particles, true);
    emitter->setParticleSystem(particles);
    emitter->mParticlesFollow = true;
    // The position is relative to the installation and the offset carries its place; FireAt needs
    // the sum of both.
    emitter->setPosition(effect.at.x, effect.at.y);
    emitter->mOffsetX = x;
    emitter->mOffsetY = y;
    particles->FireAt(x + effect.at.x, y + effect.at.y);
    return emitter;
}

void stopEmitting(const std::unique_ptr<Entity>& emitter)
{
    if (emitter && emitter->getParticleSystem())
        emitter->getParticleSystem()->Stop(false);
}

void follow(const std::unique_ptr<Entity>& entity, float x, float y)
{
    if (entity) {
        entity->mOffsetX = x;
        entity->mOffsetY = y;
    }
}

}  // namespace

// After the two points come the light's angle, its scale and the body's angle. A stream with a
// null event fills the second place.
const Thresher::Variant Thresher::kPlain{
    {{{"thresher-left", {231.0f, 83.0f}}, {"thresher-right", {251.0f, 102.0f}}, {"thresher-engine", {266.0f, 65.0f}}}},
    {"thresher-fire", {158.0f, 194.0f}},
    {230.0f, 104.0f},
    {230.0f, 104.0f},
    42.0f,
    0.8f,
    42.0f,
    {{{"throw-stone", {172.0f, 206.0f}, -5.0f, 35.0f, 0.2f, false}, {nullptr, {0.0f, 0.0f}, 0.0f, 0.0f, 0.0f, false}}},
};

const Thresher::Variant Thresher::kMirrored{
    {{{"thresher-right-left", {179.0f, 59.0f}},
      {"thresher-right-right", {204.0f, 58.0f}},
      {"thresher-right-engine", {187.0f, 21.0f}}}},
    {"thresher-right-fire", {209.0f, 210.0f}},
    {192.0f, 73.0f},
    {191.0f, 73.0f},
    355.0f,
    1.0f,
    354.0f,
    {{{"throw-stone", {190.0f, 207.0f}, 170.0f, 200.0f, 0.5f, true},
      {"throw-stone-right", {228.0f, 200.0f}, 340.0f, 360.0f, 0.2f, false}}},
};

Thresher::Thresher()
    : Thresher(kPlain)
{
}

// mVariant is a reference, so the record has to outlive the object, as the two static ones do.
Thresher::Thresher(const Variant& variant)
    : mVariant(variant)
{
    setRules(nullptr, &kProcess, nullptr);
    mWings.reserve(4);
}

Thresher::~Thresher() = default;

bool Thresher::isUserProtected()
{
    return PlatformSteps::isUserProtectedGodOnly();
}

void Thresher::onAction(const std::string& name)
{
    if (name == "init") {
        init();
    } else if (name == Throwing::kDebrisEvent) {
        throwDebris();
    } else if (name == "body-explode") {
        breakRotor();
    } else if (const StoneStream* stream = findStream(name)) {
        // The draw may be negative, as with the plain range of -5 to 35, where -5 folds to 355.
        throwStone(stream->from.x, stream->from.y,
                   Utils::normalizeAngle(mHge->Random_Float(stream->fromAngle, stream->toAngle)));
        float interval = stream->interval;
        // An interval of 0.5 s at difficulty 1.5 becomes 0.75 s.
        if (stream->perDifficulty) {
            const float d = Game::instance()->mDifficulty;
            interval *= d < 0.0f ? 1.0f : d;
        }
        // Armed whether or not a stone was thrown; what ends a stream is the clearing of the
        // modifiers in breakRotor.
        addModifier(new TimerModifier(stream->event, this, interval));
    }
}

const Thresher::StoneStream* Thresher::findStream(const std::string& event) const
{
    for (const StoneStream& stream : mVariant.streams) {
        // The null test comes first, since comparing a string with a null pointer is undefined.
        if (stream.event && event == stream.event)
            return &stream;
    }
    return nullptr;
}

void Thresher::init()
{
    ResourceManager* resources = ResourceManager::instance();
    for (std::size_t i = 0; i < mSmoke.size(); ++i)
        mSmoke[i] = makeEmitter(mVariant.smoke[i], mX, mY);
    mFire = makeEmitter(mVariant.fire, mX, mY);

    mRotor = std::make_unique<Entity>();
    mRotor->setSprite(resources->getSprite("helicopter-4wing", true, true));
    mRotor->mName = "helicopter-4wing";
    mRotor->getSprite()->SetHotSpot(98.0f, 98.0f);
    mRotor->setPosition(mVariant.rotorAt.x, mVariant.rotorAt.y);
    mRotor->addModifier(new RotationModifier(mRotor.get(), kRotorSpin, -1.0f));
    follow(mRotor, mX, mY);

    mLight = std::make_unique<Entity>();
    hgeAnimation* light = resources->getAnimation("thresher-light", true, true);
    light->Play();
    light->SetHotSpot(64.0f, 14.0f);
    mLight->setAnimation(light);
    mLight->setPosition(mVariant.lightAt.x, mVariant.lightAt.y);
    mLight->mAngle = mVariant.lightAngle;
    // Degrees and radians are separate fields and have to be set together.
    mLight->mAngleRad = Utils::toRadians(mVariant.lightAngle);
    mLight->setScale(mVariant.lightScale);
    follow(mLight, mX, mY);

    if (AbstractPart* body = findPart("helicopter-body"))
        body->mAngle = mVariant.bodyAngle;
    for (const StoneStream& stream : mVariant.streams) {
        if (stream.event)
            addModifier(new TimerModifier(stream.event, this, kFirstThrow));
    }
    // One timer starts the spray; throwPiece arms each one after it.
    addModifier(new TimerModifier(Throwing::kDebrisEvent, this, kFirstThrow));
}

void Thresher::throwStone(float dx, float dy, float angle)
{
    if (mRotor)
        Throwing::throwStone(*this, Throwing::kLightStone, dx, dy, angle);
}

void Thresher::throwDebris()
{
    // Returning without throwPiece also leaves the next timer unarmed, which ends the spray. The
    // fire's mX and mY are relative to the installation, as throwPiece expects.
    if (mRotor && mFire)
        mDebris.throwPiece(*this, *this, mFire->mX, mFire->mY);
}

void Thresher::breakRotor()
{
    // A second breaking event (two parts or zones may carry it) finds no
    // rotor to break.
    if (!mRotor)
        return;
    stopEmitting(mFire);
    // Ends the stone and debris timers. The light's fade is added afterwards, or it would be
    // cleared with them.
    removeAllModifiers();
    if (mLight && mLight->getAnimation())
        addModifier(new AlphaModifier(mLight->getAnimation(), kLightFade, -1, false));
    for (const auto& smoke : mSmoke)
        stopEmitting(smoke);

    ResourceManager* resources = ResourceManager::instance();
    const PathPoint hub{mX + kHub.x, mY + kHub.y};
    const PathPoint tip{mX + kWingTip.x, mY + kWingTip.y};
    for (int i = 0; i < 4; ++i) {
        // A rotor at 300 degrees gives wings at 300, 30, 120 and 210.
        const float angle = Utils::normalizeAngle(mRotor->mAngle + 90.0f * static_cast<float>(i));
        auto wing = std::make_unique<Entity>();
        wing->setSprite(resources->getSprite(kWingSprite, true, true));
        wing->getSprite()->SetHotSpot(47.0f, 24.0f);
        wing->mAngle = angle;
        wing->mAngleRad = Utils::toRadians(angle);
        hgeParticleSystem* smoke = resources->getParticle("thresher-debris", true);
        wing->setParticleSystem(smoke);
        wing->mParticlesFollow = false;
        // Hub and tip already include the installation's place, so the wings are left out when
        // process moves the other effects along.
        const PathPoint at = Utils::rotatePoint(tip, hub, angle);
        wing->setPosition(at.x, at.y);
        smoke->FireAt(at.x, at.y);
        // A run of 80 to 200 at 400 a second lasts 0.2 to 0.5 s. The end of this move, the one
        // modifier a wing is given, is what processWings takes for the landing.
        wing->addModifier(new MoveModifier(wing.get(), kWingSpeed, angle, mHge->Random_Float(80.0f, 200.0f)));
        mWings.push_back(std::move(wing));
    }
    // Comes after the loop, which reads the rotor's angle; from here on the installation counts as
    // broken.
    mRotor.reset();
    removeFlyZone("body");
    LOG_INFO(mType << " rotor broken (" << mFileName << ")");
}

void Thresher::update(float dt)
{
    moveBySpeed(dt);
    // Every zone counts down from the first update, heads or not.
    updateInPlace(dt, false, kFarAbove);
    // Farther above than this the effects and timers stand still, while the movement and the zones
    // go on. With a height of 200 the limit is -350.
    if (mY < -(mHeight + kFarAbove))
        return;
    for (const auto* effect : {&mRotor, &mLight, &mSmoke[0], &mSmoke[1], &mSmoke[2]}) {
        if (*effect)
            (*effect)->update(dt);
    }
    for (const auto& wing : mWings)
        wing->update(dt);
    mDebris.update(dt);
    if (mFire)
        mFire->update(dt);
    updateModifiers(dt);
}

void Thresher::process()
{
    AbstractPlatform::process();
    for (const auto* effect : {&mRotor, &mLight}) {
        if (*effect) {
            follow(*effect, mX, mY);
            (*effect)->process();
        }
    }
    follow(mFire, mX, mY);
    for (const auto& smoke : mSmoke)
        follow(smoke, mX, mY);
    mDebris.follow(mX, mY);
    mDebris.process();
    mDebris.removeFaded();
    processWings();
    processModifiers();
}

void Thresher::processWings()
{
    for (auto it = mWings.begin(); it != mWings.end();) {
        Entity& wing = **it;
        wing.process();
        hgeParticleSystem* smoke = wing.getParticleSystem();
        if (!wing.mVisible) {
            // Stop sets the age of an hge particle system to -2, below the limit; smoke that is
            // still being emitted keeps its wing even with no particle alive.
            if (!smoke || (smoke->GetAge() < kStoppedAge && smoke->GetParticlesAlive() == 0)) {
                it = mWings.erase(it);
                continue;
            }
        } else if (!wing.hasModifiers()) {
            // Landed: it explodes here at the next update, and its smoke
            // dies out before it goes.
            ExplosionZoneRecord zone;
            zone.mTexture = kWingSprite;
            zone.mExplosionName = kWingExplosion;
            zone.mExplosionX = wing.mX;
            zone.mExplosionY = wing.mY;
            zone.mCountdown = kLandedCountdown;
            addExplosionZone(std::move(zone));
            // The wing's own sprite is freed here and the pointer cleared, or the entity would
            // keep a dangling one.
            delete wing.getSprite();
            wing.setSprite(nullptr);
            if (smoke)
                smoke->Stop(false);
            // Sends the wing into the branch above from the next process on, so it leaves just one
            // zone.
            wing.mVisible = false;
        }
        ++it;
    }
}

void Thresher::render()
{
    if (mY < -(mHeight + kFarAbove))
        return;
    // Light and rotor are drawn before the platform and so lie under it; smoke, wings, debris and
    // fire come on top.
    if (mLight)
        mLight->render();
    if (mRotor)
        mRotor->render();
    AbstractPlatform::render();
    for (const auto& smoke : mSmoke) {
        if (smoke)
            smoke->render();
    }
    for (const auto& wing : mWings) {
        // A landed wing is hidden, but its smoke still shows as it dies out.
        if (wing->mVisible)
            wing->render();
        else if (hgeParticleSystem* smoke = wing->getParticleSystem())
            smoke->Render();
    }
    mDebris.render();
    if (mFire)
        mFire->render();
}

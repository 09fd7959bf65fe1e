/*
 * Runs a boss's attack as a loop of named actions. start puts flaps on the upper wings, and one of
 * them reports "play-anim" to onAction, which sets timers for the lamp rows and the volley; the
 * volley's own timer leads back to start. Each step asks again which lower wings are left, so a
 * side lost midway drops out. Part deaths come in through process and can start a rocket timer
 * that runs beside the loop. The lamps and the sphere are entities kept in two maps and hidden,
 * not deleted, while out.
 */
#include "enemy/interceptorblacklight.h"

#include "enemy/part/abstractpart.h"
#include "entity/entity.h"
#include "helper/stream.h"
#include "helper/utilslevel.h"
#include "hge/hgeanim.h"
#include "hge/hgesprite.h"
#include "modifier/alphamodifier.h"
#include "modifier/modifier.h"
#include "modifier/rotationlimitmodifier.h"
#include "modifier/rotationmodifier.h"
#include "modifier/scalemodifier.h"
#include "modifier/timermodifier.h"
#include "resourcemanager.h"

#include <array>

// One half of the ship: its wings, lamps, shots and rocket launcher.
struct InterceptorBlackLight::Side
{
    const char* lowerWing;
    const char* upperWing;
    // The upper wing's first swing.
    int flapDirection;
    const char* upperLamp;
    // The index is the row: 0 is lit at "first-frame", 1 at "second-frame" and 2 at "third-frame".
    std::array<const char*, 3> lamps;
    // How fast each lamp fades after the volley.
    std::array<float, 3> lampFadeOut;
    std::array<const char*, 3> shots;
    // Serves both as the timer's name and as the action that fires the rocket, which lets each
    // shot set up the next.
    const char* rocketEvent;
    const char* rocketWeapon;
};

namespace {

using Side = InterceptorBlackLight::Side;

const Side kLeft{"wing-left-down",
                 "wing-left-up",
                 1,
                 "light-up-left",
                 {"light-down-left1", "light-down-left2", "light-down-left3"},
                 {700.0f, 700.0f, 700.0f},
                 {"int-black-light-1", "int-black-light-2", "int-black-light-3"},
                 "fire-rocket-left",
                 "ibl-rocket-left"};
const Side kRight{"wing-right-down",
                  "wing-right-up",
                  -1,
                  "light-up-right",
                  {"light-down-right1", "light-down-right2", "light-down-right3"},
                  {700.0f, 700.0f, 600.0f},
                  {"int-black-light-5", "int-black-light-6", "int-black-light-7"},
                  "fire-rocket-right",
                  "ibl-rocket-right"};

constexpr const char* kMainPart = "interceptor-black-light";
constexpr const char* kSphere = "sphere";

constexpr float kFlapSpeed = 30.0f;
constexpr float kFlapSwing = 40.0f;
constexpr float kUpperFade = 300.0f;
constexpr float kRocketFirst = 1.5f;
constexpr float kRocketInterval = 4.0f;

// The pieces drawn over and under the parts, placed from the ship's
// top-left corner.
struct PieceLook
{
    // The key in the piece map; with "ibl-" in front it is also the resource name.
    const char* key;
    // Picks the map, and with it whether the piece is drawn after the parts or before them.
    bool over;
    bool animation;
    float x;
    float y;
};

// Only the two upper lamps go under the parts. onFadeFinished chooses its map by that rule, so
// moving a lamp to the other layer means changing it there too.
constexpr PieceLook kPieces[] = {
    {"light-up-left", false, true, 0.0f, 0.0f},       {"light-up-right", false, true, 150.0f, 4.0f},
    {"light-down-right1", true, false, 140.0f, 91.0f}, {"light-down-right2", true, false, 140.0f, 89.0f},
    {"light-down-right3", true, false, 140.0f, 82.0f}, {"light-down-left1", true, false, 0.0f, 91.0f},
    {"light-down-left2", true, false, 0.0f, 89.0f},    {"light-down-left3", true, false, 0.0f, 82.0f},
};

hgeSprite* pictureOf(Entity& piece)
{
    return piece.getSpriteEx();
}

// Hidden pieces get neither a position nor time, and processVisible passes them over as well. Code
// that lights a piece therefore has to set mVisible, not just add a modifier.
template <class Pieces>
void placeAndUpdate(Pieces& pieces, float x, float y, float dt)
{
    for (auto& [key, piece] : pieces) {
        if (!piece->mVisible)
            continue;
        piece->setPosition(x, y);
        piece->update(dt);
    }
}

template <class Pieces>
void processVisible(Pieces& pieces)
{
    for (auto& [key, piece] : pieces) {
        if (piece->mVisible)
            piece->process();
    }
}

template <class Pieces>
void renderVisible(Pieces& pieces)
{
    for (auto& [key, piece] : pieces) {
        if (piece->mVisible)
            piece->render();
    }
}

}  // namespace

InterceptorBlackLight::InterceptorBlackLight()
{
    buildPieces();
}

InterceptorBlackLight::~InterceptorBlackLight() = default;

void InterceptorBlackLight::buildPieces()
{
    ResourceManager* resources = ResourceManager::instance();
    auto sphere = std::make_unique<Entity>();
    sphere->setSprite(resources->getSprite("int-black-light-sphere", true));
    // The hot spot is the point the sphere grows and spins about; without it both would happen
    // around the image's corner.
    sphere->getSprite()->SetHotSpot(22.0f, 22.0f);
    sphere->mOffsetX = 139.0f;
    sphere->mOffsetY = 152.0f;
    mOverPieces.emplace(kSphere, std::move(sphere));
    for (const PieceLook& look : kPieces) {
        auto piece = std::make_unique<Entity>();
        const std::string name = std::string("ibl-") + look.key;
        if (look.animation) {
            hgeAnimation* animation = resources->getAnimation(name, true);
            piece->setAnimation(animation);
        } else {
            piece->setSprite(resources->getSprite(name, true));
        }
        piece->mOffsetX = look.x;
        piece->mOffsetY = look.y;
        (look.over ? mOverPieces : mUnderPieces).emplace(look.key, std::move(piece));
    }
    // Everything starts hidden; the steps of the loop show each piece when its turn comes.
    for (Pieces* pieces : {&mOverPieces, &mUnderPieces}) {
        for (auto& [key, piece] : *pieces) {
            piece->mName = key;
            piece->mVisible = false;
        }
    }
}

// No key is in both maps, so the order of the search does not matter. Callers such as lightUpper
// and loseWing use the result without a null test, so the lamp names in kLeft and kRight must
// match the keys in kPieces.
Entity* InterceptorBlackLight::piece(const std::string& key) const
{
    for (const Pieces* pieces : {&mOverPieces, &mUnderPieces}) {
        const auto found = pieces->find(key);
        if (found != pieces->end())
            return found->second.get();
    }
    return nullptr;
}

bool InterceptorBlackLight::bothLowerWings() const
{
    return hasPart(kLeft.lowerWing) && hasPart(kRight.lowerWing);
}

// ------------------------------------------------------------- the flap

void InterceptorBlackLight::start()
{
    // Only the first flap added carries the event; with two carriers the lamp sequence would be
    // started twice. If the left side lacks a wing, the right flap gets it. If neither side is
    // complete, no flap is added and the loop ends here, while rocket timers go on.
    bool eventGiven = false;
    for (const Side* side : {&kLeft, &kRight}) {
        // A side flaps only with both its wings: the upper one swings, the
        // lower one carries the lamps the flap lights.
        AbstractPart* upper = findPart(side->upperWing);
        if (!hasPart(side->lowerWing) || !upper)
            continue;
        auto* flap = new RotationLimitModifier(upper, kFlapSpeed, kFlapSwing);
        flap->setDirection(side->flapDirection);
        if (!eventGiven) {
            flap->setId("play-anim");
            flap->setListener(this);
            eventGiven = true;
        }
        // On the wing's own list: a wing shot off mid-flap takes its flap
        // with it instead of leaving it turning a deleted part.
        upper->addModifier(flap);
    }
}

void InterceptorBlackLight::fadeIn(Entity& piece, float speed)
{
    piece.addModifier(new AlphaModifier(pictureOf(piece), speed, 1, false));
}

// Unlike fadeIn, this passes the ship and the key along, so that the end of the fade comes back to
// onFadeFinished, which hides the piece.
void InterceptorBlackLight::fadeOut(const std::string& key, float speed)
{
    Entity* found = piece(key);
    if (found)
        found->addAlphaModifier(pictureOf(*found), speed, -1, this, key);
}

void InterceptorBlackLight::lightUpper(const Side& side)
{
    Entity* lamp = piece(side.upperLamp);
    lamp->mVisible = true;
    // The lamp entity is reused for each flap, so its animation has to be started over.
    if (hgeAnimation* animation = lamp->getAnimation())
        animation->Play();
    fadeIn(*lamp, kUpperFade);
}

void InterceptorBlackLight::lightLamp(const Side& side, int row, float speed)
{
    // The wing can be shot off between "play-anim" and this timer, so it is asked for again here.
    if (!hasPart(side.lowerWing))
        return;
    Entity* lamp = piece(side.lamps[row]);
    lamp->mVisible = true;
    fadeIn(*lamp, speed);
}

void InterceptorBlackLight::growSphere()
{
    Stream::instance()->playEffect("ibl-sphere", false, true);
    Entity* sphere = piece(kSphere);
    sphere->mVisible = true;
    sphere->addModifier(new ScaleModifier(1, sphere, 0.9f, 0.0f, 1.5f));
    // One spin at a time: the spin of the last flap goes with it.
    sphere->removeModifierByName("rotationmodifier");
    sphere->addModifier(new RotationModifier(sphere, 900.0f, -1.0f));
}

// Makes no wing test of its own: the "fire" step calls it only for a side whose lower wing is
// left.
void InterceptorBlackLight::fireSide(const Side& side)
{
    fadeOut(side.upperLamp, kUpperFade);
    for (int row = 0; row < 3; ++row)
        fadeOut(side.lamps[row], side.lampFadeOut[row]);
    for (const char* shot : side.shots)
        fireNamed(shot);
}

void InterceptorBlackLight::onAction(const std::string& name)
{
    if (name == "play-anim") {
        if (hasPart(kLeft.lowerWing) || hasPart(kRight.lowerWing)) {
            Stream::instance()->playEffect("ibl-light", false, true);
            for (const Side* side : {&kLeft, &kRight}) {
                if (hasPart(side->lowerWing))
                    lightUpper(*side);
            }
        }
        // The four timers start together, so their delays count from the same moment: lamps at
        // 1.0, 2.0 and 2.5 s, the volley at 3.1 s, and the next flap 1 s after that, at 4.1 s.
        // They are set even when no lower wing is left; the steps then light and fire nothing.
        addModifier(new TimerModifier("first-frame", this, 1.0f));
        addModifier(new TimerModifier("second-frame", this, 2.0f));
        addModifier(new TimerModifier("third-frame", this, 2.5f));
        addModifier(new TimerModifier("fire", this, 3.1f));
    } else if (name == "first-frame") {
        lightLamp(kRight, 0, 400.0f);
        // A left wing alone gets its lamp but no sphere, which needs both lower wings.
        if (hasPart(kLeft.lowerWing)) {
            lightLamp(kLeft, 0, 400.0f);
            if (bothLowerWings())
                growSphere();
        }
    } else if (name == "second-frame" || name == "third-frame") {
        // The second row fades in at speed 400, the third at 500. lightLamp skips a side without
        // its lower wing.
        const int row = name == "second-frame" ? 1 : 2;
        const float speed = row == 1 ? 400.0f : 500.0f;
        lightLamp(kRight, row, speed);
        lightLamp(kLeft, row, speed);
    } else if (name == "fire") {
        const bool left = hasPart(kLeft.lowerWing);
        const bool right = hasPart(kRight.lowerWing);
        if (left)
            fireSide(kLeft);
        if (right)
            fireSide(kRight);
        if (left || right) {
            mStages.reach(0, "interceptor lamp shots");
            Stream::instance()->playEffect("int-black-light", false, true);
        }
        if (left && right) {
            mStages.reach(1, "interceptor sphere shot");
            // The drawn sphere gives way to the fired one at once, without a fade. Its scale goes
            // back to 0 so that the next one grows from nothing.
            Entity* sphere = piece(kSphere);
            sphere->mVisible = false;
            sphere->setScale(0.0f);
            fireNamed("int-black-light-sphere");
        }
        addModifier(new TimerModifier("initBehaviour", this, 1.0f));
    } else if (name == "initBehaviour") {
        start();
    } else if (name == kLeft.rocketEvent) {
        fireRocket(kLeft);
    } else if (name == kRight.rocketEvent) {
        fireRocket(kRight);
    }
}

// loseWing sets the first timer and each shot sets the next, so rockets leave 1.5, 5.5, 9.5 s
// after the lower wing is lost. Once the upper wing is gone this returns before setting a timer,
// which ends the chain for good.
void InterceptorBlackLight::fireRocket(const Side& side)
{
    if (!hasPart(side.upperWing))
        return;
    mStages.reach(2, "interceptor rocket");
    Stream::instance()->playEffect("ibl-rocket");
    fireNamed(side.rocketWeapon);
    addModifier(new TimerModifier(side.rocketEvent, this, kRocketInterval));
}

// Ends a fadeOut by hiding the piece, which also stops its updates until it is lit again. A name
// found in neither case is ignored.
void InterceptorBlackLight::onFadeFinished(const std::string& name)
{
    Pieces& pieces = (name == kLeft.upperLamp || name == kRight.upperLamp) ? mUnderPieces : mOverPieces;
    const auto found = pieces.find(name);
    if (found != pieces.end())
        found->second->mVisible = false;
}

// ------------------------------------------------------------ part deaths

void InterceptorBlackLight::onPartDeath(AbstractPart& part)
{
    // Losing a lower wing turns that side over to rockets; losing an upper one matters only for
    // the flap event it may carry. Other parts need nothing here.
    if (part.mName == kLeft.lowerWing)
        loseWing(kLeft);
    else if (part.mName == kRight.lowerWing)
        loseWing(kRight);
    else if (part.mName == kLeft.upperWing || part.mName == kRight.upperWing)
        handOverFlap(part);
}

void InterceptorBlackLight::handOverFlap(AbstractPart& wing)
{
    // Null means that this wing holds no flap with the event, so the loop does not depend on it.
    Modifier* carrier = wing.findModifierById("play-anim");
    if (!carrier)
        return;
    // The flap that was to start the lamps goes with its wing: the other
    // wing's flap takes over the event, or the next flap comes at once.
    const char* other = wing.mName == kLeft.upperWing ? kRight.upperWing : kLeft.upperWing;
    if (AbstractPart* otherWing = findPart(other)) {
        if (Modifier* flap = otherWing->findModifierByName("rotationlimitmodifier")) {
            flap->setId("play-anim");
            flap->setListener(this);
            return;
        }
    }
    // The other wing has no flap to take the event, so nothing would raise "play-anim" again. A
    // timer of 0 s leads to start by way of onAction instead of calling it in the middle of a
    // part's death.
    addModifier(new TimerModifier("initBehaviour", this, 0.0f));
}

// The lamps sit on the lost wing and go out at once, while the sphere and the upper lamp fade. The
// upper wing's flap is left running: if it carries "play-anim", the other side still gets its
// lamps and volley.
void InterceptorBlackLight::loseWing(const Side& side)
{
    for (const char* lamp : side.lamps)
        piece(lamp)->mVisible = false;
    // Hidden pieces are passed over by update and process, so a fade is given only to one that
    // shows.
    if (piece(kSphere)->mVisible)
        fadeOut(kSphere, kUpperFade);
    if (piece(side.upperLamp)->mVisible)
        fadeOut(side.upperLamp, kUpperFade);
    addModifier(new TimerModifier(side.rocketEvent, this, kRocketFirst));
}

// ------------------------------------------------------------ frame steps

void InterceptorBlackLight::partRemoved(const AbstractPart& part)
{
    // process tests this pointer, so clearing it also ends the lengthening of the escort waves.
    if (&part == mMainPart)
        mMainPart = nullptr;
}

void InterceptorBlackLight::process()
{
    // The separate flag makes this a single search: a ship without the part, or one that has lost
    // it, is not searched again on every pass.
    if (!mMainPartFound) {
        mMainPartFound = true;
        mMainPart = findPart(kMainPart);
    }
    processVisible(mUnderPieces);
    static const PartDeathRule rule;
    // Passing this as the hook is what brings part deaths to onPartDeath. The main part is tested
    // after this call, so the test sees what the call changed.
    processParts(rule, this);
    processVisible(mOverPieces);
    if (mMainPart)
        Utils::extendWave(mEscortWaves, 5.0f, false);
}

void InterceptorBlackLight::update(float dt)
{
    placeAndUpdate(mUnderPieces, originX(), originY(), dt);
    updateCommon(dt);
    placeAndUpdate(mOverPieces, originX(), originY(), dt);
}

// The order makes the layers: upper lamps beneath the parts, lower lamps and sphere on top.
void InterceptorBlackLight::render()
{
    renderVisible(mUnderPieces);
    renderCommon();
    renderVisible(mOverPieces);
}

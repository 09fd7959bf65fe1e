/*
 * Sends ships out in a loop that runs on the hangar's own named events. update raises start-fly
 * once; that event slides the ship part out, the end of the slide raises fly, and fly launches a
 * real ship and raises start-fly again. The explode-hangar event breaks the loop by stripping the
 * ship part of its modifiers, then leaves the hangar with its flames showing.
 */
#include "platform/hangar.h"

#include "enemy/compositeenemy.h"
#include "enemy/part/abstractpart.h"
#include "enemy/poganka.h"
#include "entity/entity.h"
#include "game.h"
#include "hge/hgeanim.h"
#include "modifier/alphamodifier.h"
#include "platform/platformslide.h"
#include "platform/platformsteps.h"
#include "platform/shipsend.h"

#include <cstdlib>
#include <string>

namespace {

constexpr float kStartLine = -100.0f;
constexpr float kSlide = 162.0f;
constexpr float kSlideSpeed = 150.0f;
constexpr float kSlowerPerDifficulty = 15.0f;
constexpr float kFlameFade = 200.0f;
constexpr int kFlames = 4;
constexpr int kTurnsBack = 180;

// Shared by all hangars as a pattern: launchShip copies the flight and fills in the angle and turn
// of the one hangar.
const ShipSend::Record kPogankas{[] { return std::shared_ptr<CompositeEnemy>(std::make_shared<Poganka>()); },
                                 Hangar::kShipFile, true, [] {
                                     ShipLaunch::Record flight;
                                     flight.speed = 140.0f;
                                     flight.left = 140.0f;
                                     flight.right = 880.0f;
                                     flight.top = 140.0f;
                                     flight.bottom = 300.0f;
                                     flight.endEvent = "start-move";
                                     flight.part = "poganka";
                                     flight.growFrom = 0.5f;
                                     flight.grownEvent = "scale-up-finish";
                                     flight.unturnedShots = true;
                                     flight.setPartAngle = true;
                                     return flight;
                                 }()};

// Spent or not, a shot counts; a shielded gun lets it fly on; a gun's
// damage waits for its top edge; a polygon hit sounds when the part lives
// on; the zones see a shot that has not exploded on the part.
const PlatformHitRule kHit = [] {
    PlatformHitRule rule;
    rule.testActive = false;
    rule.shieldPassesShot = true;
    rule.gunLine = PlatformHitRule::GunLine::TopEdgeSpentShot;
    rule.polygonSound = PlatformHitRule::Sound::WhenSurvives;
    rule.zonesAfterPartHit = true;
    return rule;
}();

}  // namespace

Hangar::Hangar()
{
    setRules(&kHit, nullptr, nullptr);
}

void Hangar::update(float dt)
{
    AbstractPlatform::update(dt);
    // mStarted lets update raise the event only once; from then on the fly event keeps the loop
    // going.
    if (mY > kStartLine && !mStarted) {
        mStarted = true;
        onAction("start-fly");
    }
    PlatformSteps::followAnchors(*this, {}, mX, mY, "", dt);
}

void Hangar::render()
{
    PlatformSteps::renderThenEntities(*this, *this);
}

void Hangar::process()
{
    PlatformSteps::processThenEntities(*this, *this);
}

void Hangar::onPartStruck()
{
    // The roof is a plain pointer to a part that may be removed, so it is looked up again whenever
    // the removal count has changed.
    if (mRoofFoundAt != getPartRemovals()) {
        mRoofFoundAt = getPartRemovals();
        mRoof = findPart("roof");
    }
    if (mRoof)
        mRoof->mTint = 0.0f;
}

void Hangar::onAction(const std::string& name)
{
    if (name == "start-fly") {
        PlatformPartRecord* ship = findPartRecord("ship");
        if (!ship)
            return;
        // The last slide left the part 162 px out, so without this reset each round would begin
        // further from the hangar.
        ship->mPart->mX = ship->mHomeX;
        ship->mPart->mY = ship->mHomeY;
        const int angle = static_cast<int>(numberProperty("angleFly"));
        const float difficulty = Game::instance()->mDifficulty;
        // Higher difficulty numbers slide more slowly: 150 px/s at 1, 120 at 2 and 75 at 5, so the
        // 162 px take about 1.1 s at 1 and 2.2 s at 5.
        const float speed =
            static_cast<int>(difficulty) == 1 ? kSlideSpeed : kSlideSpeed - kSlowerPerDifficulty * difficulty;
        PlatformSlides::slide(*ship->mPart, speed, static_cast<float>(angle), kSlide, "fly", this);
        return;
    }
    if (name == "fly") {
        // The launch must come first: it reads the part's place at the end of the slide, and
        // start-fly then sends the part home.
        launchShip();
        onAction("start-fly");
        return;
    }
    if (name != "explode-hangar")
        return;
    if (AbstractPart* roof = findPart("roof"))
        roof->mVisible = false;
    if (AbstractPart* ship = findPart("ship")) {
        // Drops a slide still under way, whose end would otherwise raise fly and send one more
        // ship.
        ship->removeAllModifiers();
        ship->mVisible = false;
    }
    // Flames that the platform lacks, or that have no animation, are passed over. At 200 steps per
    // second a flame needs about 1.3 s from clear to opaque.
    for (int n = 1; n <= kFlames; ++n) {
        PlatformAnimation* flame = findAnimation("flame" + std::to_string(n));
        if (flame && flame->mEntity->getAnimation())
            flame->mEntity->addModifier(new AlphaModifier(flame->mEntity->getAnimation(), kFlameFade, 1, false));
    }
}

void Hangar::launchShip()
{
    AbstractPart* ship = findPart("ship");
    if (!ship)
        return;
    const float angleFly = numberProperty("angleFly");
    // A copy, so that this hangar's angle doesn't end up in the shared record.
    ShipLaunch::Record flight = kPogankas.flight;
    flight.partAngle = angleFly;
    // Only 180, with fractions cut off, gives -1; every other angle gives 1.
    flight.turnDirection = static_cast<int>(angleFly) == kTurnsBack ? -1 : 1;
    ShipSend::send(*this, kPogankas, flight, ship->screenX(), ship->screenY());
}

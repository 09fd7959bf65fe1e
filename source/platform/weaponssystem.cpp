/*
 * Drives a boss made of its own parts and two child platforms, a vulcan and a turret, carried at
 * fixed offsets. "init" builds the children and starts a loop in which the "plasmer2" part slides
 * out, is replaced by a real Plasmer and slides again. Meanwhile process watches what is left: a
 * turret without its gun breaks the rotor, and once rocket, hangar and both guns are gone the
 * border stage begins and the boss lunges at the player. Timers and finished moves return to
 * onAction by name, so those names tie the steps together.
 */
#include "platform/weaponssystem.h"

#include "enemy/bossparts.h"
#include "enemy/bossstages.h"
#include "enemy/enemydescription.h"
#include "enemy/part/abstractpart.h"
#include "enemy/part/gunplatformanim.h"
#include "enemy/part/partsprite.h"
#include "enemy/plasmer.h"
#include "enemy/shiplaunch.h"
#include "game.h"
#include "helper/utilsgeometry.h"
#include "hge/hgeanim.h"
#include "level/user.h"
#include "log.h"
#include "modifier/ellipsemodifier.h"
#include "modifier/movemodifier.h"
#include "modifier/repeatsequencemodifier.h"
#include "modifier/rotationmodifier.h"
#include "modifier/sequencemodifier.h"
#include "modifier/timermodifier.h"
#include "platform/platformsteps.h"
#include "platform/platformvulcan.h"
#include "platform/turretfourbarrel.h"
#include "weapon/abstractweapon.h"

#include <memory>

namespace {

constexpr const char* kRotor = "rotor";
constexpr float kRotorSpeed = 140.0f;
constexpr float kFirstSlide = 2.0f;
// Both the angle the slide is drawn at and the direction it moves in, so the part travels nose
// first.
constexpr float kSlideHeading = 160.0f;
constexpr float kSlideLength = 152.0f;
constexpr float kSlideScale = 0.95f;
constexpr float kRocketReplay = 2.0f;
constexpr float kClosedVulcan = 512.0f;
constexpr float kOpenVulcan = 10.0f;
constexpr float kLungeSpeed = 300.0f;
constexpr float kLungePause = 2.0f;
constexpr float kPieceSpeed = 600.0f;
constexpr float kPieceReach = 2000.0f;
constexpr float kPieceTurn = 40.0f;
constexpr float kPieceTurnTime = 5.0f;
constexpr float kStoneGain = 4.0f;
constexpr float kStoneRunOut = 1.0f;

// Guns by their hit circle (damage once their top edge is on the screen and
// the shot spent itself, the shield flash as large as the gun), bodies by
// polygon, the rotor's polygon met at the shot's point turned back with it.
const PlatformHitRule kHit = [] {
    PlatformHitRule rule;
    rule.testActive = false;
    rule.askPart = PlatformHitRule::AskPart::Never;
    rule.gunLine = PlatformHitRule::GunLine::TopSpentShot;
    rule.shieldByLargerSide = true;
    rule.spinningPart = kRotor;
    return rule;
}();

// Fly zones only for a ship near the boss, met at the cursor; the rotor's
// by the ship's outline turned back with it.
const PlatformProcessRule kProcess = [] {
    PlatformProcessRule rule;
    rule.shipFrom = PlatformProcessRule::ShipFrom::Cursor;
    rule.squarePreTest = true;
    rule.spinningPart = kRotor;
    return rule;
}();

// The children are drawn in the own layer, among the parts.
const PlatformRenderRule kRender = [] {
    using Layer = PlatformRenderRule::Layer;
    PlatformRenderRule rule;
    rule.testVisible = false;
    rule.order = {Layer::Sprite, Layer::Decorations, Layer::Animations, Layer::Effects, Layer::Own, Layer::End,
                  Layer::End};
    return rule;
}();

// In the border stage the body and what lay on it are gone.
const PlatformRenderRule kBorderRender = [] {
    using Layer = PlatformRenderRule::Layer;
    PlatformRenderRule rule;
    rule.testVisible = false;
    rule.order = {Layer::Animations, Layer::Effects, Layer::Own, Layer::End, Layer::End, Layer::End, Layer::End};
    return rule;
}();

}  // namespace

WeaponsSystem::WeaponsSystem()
{
    setRules(&kHit, &kProcess, &kRender);
}

WeaponsSystem::~WeaponsSystem()
{
    // This pointer does not own the vulcan, mVulcan does, so it is cleared before the vulcan is
    // let go. Both children are released before the listener hears of the explosion.
    mVulcanPlatform = nullptr;
    mVulcan.set(nullptr, 0.0f, 0.0f);
    mTurret.set(nullptr, 0.0f, 0.0f);
    if (mSequenceListener)
        mSequenceListener->onAction("explosion-weapons-system");
}

float WeaponsSystem::slideSpeed(float difficulty)
{
    constexpr float kSlide = 140.0f;
    // The cast drops the fraction, so a difficulty from 1 up to just under 2 gives the full 140.
    // From 2 on each step costs 20: 2 gives 140 - 280 / 7 = 100, 3 gives 80, and 7 would leave a
    // speed of 0.
    if (static_cast<int>(difficulty) == 1)
        return kSlide;
    // Its own divisor: the slide slows faster than the difficulty rules do.
    return kSlide - kSlide * difficulty / 7.0f;
}

void WeaponsSystem::setVulcanUpHealth(int health)
{
    if (AbstractPart* part = findPart("vulcan-up"))
        part->mHealth = static_cast<float>(health);
}

bool WeaponsSystem::isGone()
{
    return PlatformSteps::isGoneByOwnFlag(*this);
}

// ------------------------------------------------------------------ script

void WeaponsSystem::onAction(const std::string& name)
{
    if (name == "init") {
        init();
    } else if (name == "init-part-ship") {
        launchShipPart();
    } else if (name == "start-fly") {
        // The order matters: the ship takes its place and angle from the slide, and launchShipPart
        // then puts the slide back at its start.
        launchPlasmer();
        launchShipPart();
    } else if (name == "explosion-hangar") {
        if (AbstractPart* slide = findPart("plasmer2")) {
            slide->mVisible = false;
            // This drops the slide's move, whose end would send "start-fly", so a slide under way
            // launches no further ship.
            slide->removeAllModifiers();
        }
        if (AbstractPart* roof = findPart("roof"))
            roof->mVisible = false;
        // The vulcan was built with an open height of 512; the loss of the hangar or of the
        // rocket, whichever comes first, lowers it to 10.
        if (mVulcanPlatform)
            mVulcanPlatform->mOpenHeight = kOpenVulcan;
    } else if (name == "explode-rocket") {
        if (mVulcanPlatform)
            mVulcanPlatform->mOpenHeight = kOpenVulcan;
    } else if (name == "rotate-rocket") {
        auto* rocket = dynamic_cast<GunPlatformAnim*>(findPart("rocket"));
        if (!rocket)
            return;
        if (hgeAnimation* animation = rocket->getAnimation())
            animation->Play();
        // The event arms itself again every 2 s. The chain ends by itself when the rocket is gone,
        // because the return above comes before the timer.
        addModifier(new TimerModifier("rotate-rocket", this, kRocketReplay));
    } else if (name == "move-to-user") {
        lunge();
    } else if (name == "explosion-all") {
        LOG_INFO("weapons-system destroyed: " << mLaunched << " Plasmers launched at " << BossStages::missionSeconds() << " s");
        mDead = true;
    }
}

void WeaponsSystem::init()
{
    // Lets update add the hover once, when the boss reaches its line.
    mHoverPending = true;
    mTurretDestroyed = false;
    mBorderStage = false;
    mMusicStarted = false;
    for (const char* bulb : {"bulb1", "bulb2"}) {
        auto* part = dynamic_cast<PartSprite*>(findPart(bulb));
        if (part && part->getSprite())
            part->addModifier(PlatformSteps::blink(part->getSprite(), mHge->Random_Float(400.0f, 800.0f), false));
    }
    buildChildren();
    if (AbstractPart* slide = findPart("plasmer2")) {
        BossParts::turnTo(*slide, Utils::normalizeAngle(kSlideHeading));
        slide->setScale(kSlideScale);
    }
    if (auto* rocket = dynamic_cast<GunPlatformAnim*>(findPart("rocket"))) {
        // The rocket is a gun by type, so its turning and firing are switched off and it stays at
        // angle 0.
        rocket->mTurnSpeed = 0.0f;
        BossParts::turnTo(*rocket, 0.0f);
        rocket->mMayFire = false;
        if (hgeAnimation* animation = rocket->getAnimation()) {
            // Without looping, each "rotate-rocket" shows exactly one run of the animation; the
            // call below starts the first at once.
            animation->SetMode(HGEANIM_FWD | HGEANIM_NOLOOP);
            animation->Stop();
        }
        onAction("rotate-rocket");
    }
    if (AbstractPart* rotor = findPart(kRotor))
        rotor->addModifier(new RotationModifier(rotor, kRotorSpeed, -1.0f, 1));
    addModifier(new TimerModifier("init-part-ship", this, kFirstSlide));
}

void WeaponsSystem::buildChildren()
{
    std::unique_ptr<PlatformVulcan> vulcan = PlatformSteps::buildChildAs<PlatformVulcan>(
        kVulcanFile, mX + kVulcanX, mY + kVulcanY, mSpeed, "PlatformVulcan");
    vulcan->mOpenHeight = kClosedVulcan;
    // Has to be taken before the move below, which hands the vulcan to mVulcan and leaves the
    // local pointer empty.
    mVulcanPlatform = vulcan.get();
    mVulcan.set(std::move(vulcan), kVulcanX, kVulcanY);
    mTurret.set(PlatformSteps::buildChildAs<TurretFourBarrel>(kTurretFile, mX + kTurretX,
                                                              mY + kTurretY, mSpeed, "TurretFourBarrel"),
                kTurretX, kTurretY);
}

void WeaponsSystem::launchShipPart()
{
    AbstractPart* slide = findPart("plasmer2");
    if (!slide)
        return;
    // The same part is used for every launch, so each slide begins by returning it to the start.
    slide->setPosition(kSlideX, kSlideY);
    auto* move = new MoveModifier(slide, slideSpeed(Game::instance()->mDifficulty), kSlideHeading, kSlideLength);
    // The end of the slide comes back as "start-fly", which launches the ship and starts the next
    // slide.
    move->setId("start-fly");
    move->setListener(this);
    slide->addModifier(move);
}

void WeaponsSystem::launchPlasmer()
{
    AbstractPart* slide = findPart("plasmer2");
    // Without an enemy list no ship is made, but the slide goes on repeating.
    if (!slide || !mEnemies)
        return;
    auto ship = std::make_shared<Plasmer>();
    ship->mExplosions = mExplosions;
    EnemyDescription description;
    description.mName = kPlasmerFile;
    ship->init(description);

    const float angle = Utils::normalizeAngle(slide->mAngle);
    ShipLaunch::Record record;
    record.top = 150.0f;
    record.bottom = 250.0f;
    record.endEvent = "start-move-from-factory";
    record.part = "plasmer";
    record.growFrom = 0.595f;
    record.setPartAngle = true;
    record.partAngle = angle;
    // Back to heading down by the end of the flight.
    record.turn = angle - 90.0f;
    record.turnDirection = -1;
    record.hoverY = 100.0f;
    record.hoverTurn = 50.0f;
    ShipLaunch::launch(*ship, slide->screenX(), slide->screenY(), record);
    mEnemies->push_back(ship);
    ++mLaunched;
    LOG_INFO("weapons system plasmer launched " << mLaunched);
}

void WeaponsSystem::breakRotor()
{
    // Set first, as it both keeps process from calling this again and ends the turret's updates
    // and drawing.
    mTurretDestroyed = true;
    float angle = 0.0f;
    if (AbstractPart* rotor = findPart(kRotor)) {
        rotor->mVisible = false;
        // The pieces take over the rotor's angle at this moment, so they appear where its halves
        // were; without a rotor they start from 0.
        angle = Utils::normalizeAngle(rotor->mAngle);
    }
    const auto flyApart = [this, angle](const char* name, float heading) {
        AbstractPart* piece = findPart(name);
        if (!piece)
            return;
        piece->mVisible = true;
        BossParts::turnTo(*piece, angle);
        piece->addModifier(new MoveModifier(piece, kPieceSpeed, heading, kPieceReach));
        piece->addModifier(
            new RotationModifier(piece, kPieceTurn, kPieceTurnTime, mHge->Random_Int(0, 1) == 0 ? -1 : 1));
    };
    // The halves part along the rotor's own line: at 30 degrees the right one flies at 30 and the
    // left one the opposite way.
    flyApart("rotor-left", Utils::normalizeAngle(angle - 180.0f));
    flyApart("rotor-right", angle);
    if (AbstractPart* bad = findPart("turret-bad"))
        bad->mVisible = true;
}

void WeaponsSystem::lunge()
{
    // The distance is measured from centre to centre, and the aim is taken once, so a player who
    // moves during the lunge is not followed.
    const float cx = mX + mWidth / 2.0f;
    const float cy = mY + mHeight / 2.0f;
    float sx = 0.0f;
    float sy = 0.0f;
    User::getCenter(sx, sy);
    const float distance = Utils::distance(cx, cy, sx, sy);
    const float heading = Utils::angleTo(cx, cy, sx, sy);
    auto* sequence = new SequenceModifier();
    sequence->addModifier(new MoveModifier(this, kLungeSpeed, heading, distance));
    // The same distance on the opposite heading undoes the first move. With the player 300 below,
    // the boss goes 300 down and 300 back up.
    sequence->addModifier(new MoveModifier(this, kLungeSpeed, Utils::normalizeAngle(heading - 180.0f), distance));
    // The last link sends "move-to-user" again after a 2 s pause, so the lunges repeat, each with
    // a new aim.
    sequence->addModifier(new TimerModifier("move-to-user", this, kLungePause));
    addModifier(sequence);
}

bool WeaponsSystem::turretHasGun()
{
    return mTurretGun.present(mTurret);
}

bool WeaponsSystem::vulcanHasGun()
{
    return mVulcanGun.present(mVulcan);
}

// Keeps the parts that are needed in every frame, so they are not searched by name each time. The
// pointers hold only until a part is removed, so a change in the removal count forces a new
// search; call this before using them.
void WeaponsSystem::findParts()
{
    if (mPartsSeenAt == getPartRemovals())
        return;
    mPartsSeenAt = getPartRemovals();
    mRotor = findPart(kRotor);
    mBorder = findPart("border");
    mRoof = findPart("roof");
    // True while the rocket or the hangar is left; the finale waits for both to go.
    mArmed = findPart("rocket") || findPart("ws-hangar");
}

void WeaponsSystem::checkFinale()
{
    findParts();
    if (!mBorder)
        return;
    // The border's own visible flag also serves as the latch: once it is shown, this block is not
    // entered again.
    if (!mBorder->mVisible && !mArmed && !turretHasGun() && !vulcanHasGun()) {
        mBorder->mVisible = true;
        // Ends the hover and any pending timers. It must come before the next lines, or it would
        // also remove the new ellipse and the lunge.
        removeAllModifiers();
        addModifier(new EllipseModifier(this, 100.0f, 50.0f, 100.0f));
        setRules(nullptr, nullptr, &kBorderRender);
        mBorderStage = true;
        // Sent directly, so the first lunge starts without a pause; from then on the sequence
        // sends the event itself.
        onAction("move-to-user");
    }
    PlatformSteps::prolongWaves(mStoneWaves, kStoneGain, kStoneRunOut, false);
}

// ------------------------------------------------------------- frame steps

void WeaponsSystem::update(float dt)
{
    if (mY < kHoverLine) {
        moveBySpeed(dt);
    } else if (mHoverPending) {
        // Cleared at once, so that crossing the line again adds no second hover.
        mHoverPending = false;
        addModifier(new EllipseModifier(this, 20.0f, 10.0f, 90.0f));
    }
    // Tested only after the move above, or a boss that starts far above could never come down.
    if (mY < -(mHeight + kFarAboveMargin))
        return;
    updateModifiers(dt);
    // The children follow the modifiers, so they are placed by the position of this frame and not
    // of the last.
    mVulcan.update(mX, mY, dt);
    if (!mTurretDestroyed)
        mTurret.update(mX, mY, dt);
    updateInPlace(dt, hasHeadPart());
}

void WeaponsSystem::process()
{
    if (mY < -(mHeight + kFarAboveMargin))
        return;
    AbstractPlatform::process();
    checkFinale();
    mVulcan.process();
    if (!mTurretDestroyed) {
        mTurret.process();
        // Asked right after the turret's own step, so a gun lost there breaks the rotor in the
        // same frame. checkFinale has already run by then and sees that loss in the next frame.
        if (!turretHasGun())
            breakRotor();
    }
    processModifiers();
    // The music changes once, on entering the screen, and only when the level data names a piece;
    // otherwise the current one plays on.
    if (!mMusicStarted && mScreenState == Entering && !getMusic().empty()) {
        LOG_INFO("weapons-system entering at " << BossStages::missionSeconds() << " s");
        mMusicStarted = true;
        PlatformSteps::switchMusic(getMusic());
    }
}

void WeaponsSystem::render()
{
    AbstractPlatform::render();
}

void WeaponsSystem::renderOwnLayer()
{
    // The rotor covers the vulcan; without a rotor the vulcan lies over the
    // parts (and is gone with the body in the border stage).
    findParts();
    bool rotorDrawn = false;
    for (const auto& record : getParts()) {
        AbstractPart& part = *record->mPart;
        if (!part.mVisible)
            continue;
        // The vulcan is slipped in just below the rotor, in the middle of the part list. A hidden
        // rotor is skipped above, so after breakRotor the vulcan is drawn by the fallback below
        // the loop.
        if (&part == mRotor) {
            mVulcan.render();
            rotorDrawn = true;
        }
        part.render();
    }
    if (!mBorderStage && !rotorDrawn)
        mVulcan.render();
    if (!mTurretDestroyed)
        mTurret.render();
}

void WeaponsSystem::hitBy(AbstractWeapon* shot)
{
    AbstractPlatform::hitBy(shot);
    // A nuclear shot stops at the boss's own handling and is not passed on to the children.
    if (shot->mKind == AbstractWeapon::kNuclear)
        return;
    mVulcan.hitBy(shot);
    mTurret.hitBy(shot);
}

AbstractPart* WeaponsSystem::findNearestTarget(float* point)
{
    AbstractPart* own = AbstractPlatform::findNearestTarget(point);
    // The best target so far is handed from the boss to the vulcan and on to the turret, together
    // with the shared point, so all three compete for one result.
    return mTurret.findNearestTarget(mVulcan.findNearestTarget(own, point), point);
}

std::size_t WeaponsSystem::hitChildren(const AbstractPlatform* (&out)[kMaxHitChildren]) const
{
    std::size_t count = 0;
    // Only children that exist are written, packed from the front, so the returned count is also
    // the number of valid entries: with the vulcan gone, the turret stands at index 0.
    for (const PlatformChild* child : {&mVulcan, &mTurret}) {
        if (*child)
            out[count++] = child->get();
    }
    return count;
}

// Names the part that pays for a hit; null means that nobody does.
AbstractPart* WeaponsSystem::damageTaker(AbstractPart& hit)
{
    // The rotor only turns shots away.
    if (hit.mName == kRotor)
        return nullptr;
    if (hit.mName == "ws-hangar") {
        // The stored roof may have been removed since the last search, so it is refreshed before
        // it is touched.
        findParts();
        if (mRoof)
            mRoof->mTint = 0.0f;
    }
    return &hit;
}

/*
 * Runs a pop-up gun as an endless cycle between two parts, the rising look and the firing gun.
 * Passing the open height shows the rising look; when its animation ends, update swaps in the gun
 * and raises "start-fire". Timers then repeat "flash" and finally raise "stop-fire", which swaps
 * the rising look back in for a reload, and the end of that animation starts the next burst. Angle
 * and red tint are carried across at each swap, so both parts look like one gun. Flames, shells
 * and boxes are entities dropped once faded.
 */
#include "platform/platformvulcan.h"

#include "enemy/part/gunplatformanim.h"
#include "entity/entity.h"
#include "entity/entityscalable.h"
#include "entity/muzzleflame.h"
#include "helper/stream.h"
#include "helper/utilsgeometry.h"
#include "hge/hgeanim.h"
#include "hge/hgesprite.h"
#include "modifier/alphamodifier.h"
#include "modifier/movemodifier.h"
#include "modifier/rotationmodifier.h"
#include "modifier/timermodifier.h"
#include "platform/platformsteps.h"
#include "resourcemanager.h"

namespace {

constexpr float kSize = 98.0f;
constexpr float kTurnSpeed = 16.0f;
constexpr float kBurst = 2.0f;
constexpr float kFlashInterval = 0.2f;
// A reload replays the rising look from this frame on, leaving out the frames before it.
constexpr int kReloadFrame = 16;
constexpr float kMuzzleReach = 45.0f;
constexpr float kFlameFade = 600.0f;

// Every part by polygon; a nuclear ring asks the parts itself first; damage
// only from shots that spent themselves, with the sound and the damage
// explosion.
const PlatformHitRule kHit = [] {
    PlatformHitRule rule;
    rule.testActive = false;
    rule.askPart = PlatformHitRule::AskPart::NuclearOnly;
    rule.shape = PlatformHitRule::Shape::PolygonForAll;
    rule.polygonSound = PlatformHitRule::Sound::WithDamage;
    return rule;
}();

const PlatformHitRule kHitWithoutNuclearTest = [] {
    PlatformHitRule rule = kHit;
    rule.askPart = PlatformHitRule::AskPart::Never;
    return rule;
}();

// The tint is the green and blue share: 255 shows the plain picture, 0 pure red. Reading green
// back with GETG therefore recovers it.
DWORD tinted(int tint)
{
    return ARGB(255, 255, tint, tint);
}

// Every effect (muzzle flame, shell, box) fades out from opaque on its own
// look: it is done once its look is clear, the frame its fade ends.
bool fadeEnded(const Entity& entity)
{
    // An animation takes precedence over a sprite, and an entity with neither counts as finished,
    // so it cannot linger.
    const hgeSprite* look = entity.getAnimation() ? entity.getAnimation() : entity.getSprite();
    return !look || GETA(look->GetColor(0)) == 0;
}

}  // namespace

PlatformVulcan::PlatformVulcan()
{
    setRules(&kHit, nullptr, nullptr);
}

void PlatformVulcan::setNuclearPartTest(bool on)
{
    mNuclearPartTest = on;
    setRules(on ? &kHit : &kHitWithoutNuclearTest, nullptr, nullptr);
}

void PlatformVulcan::findParts()
{
    // Lookups are repeated only after a part has been removed; a missing part becomes null, and
    // the callers test for that.
    if (mPartsFoundAt == getPartRemovals())
        return;
    mPartsFoundAt = getPartRemovals();
    mTrap = findPart("trap");
    mRising = dynamic_cast<GunPlatformAnim*>(findPart("vulcan-up"));
    mGun = dynamic_cast<GunPlatformAnim*>(findPart("vulcan"));
}

void PlatformVulcan::initParts()
{
    findParts();
    if (mGun) {
        mGun->mRadius = mGun->mWidth / 3.0f;
        mGun->mTurnSpeed = kTurnSpeed;
    }
    if (mRising) {
        // The rising look plays once; its end starts the burst.
        if (hgeAnimation* look = mRising->getAnimation()) {
            look->SetMode(HGEANIM_FWD | HGEANIM_NOLOOP);
            look->SetFrame(0);
        }
        mRising->mTurnSpeed = kTurnSpeed;
        mRising->mAngle = 90.0f;
        mRising->mAngleRad = Utils::toRadians(90.0f);
    }
    // Replaces the platform's size; the far-above tests in update and render then use 98.
    mWidth = kSize;
    mHeight = kSize;
}

void PlatformVulcan::update(float dt)
{
    // These two run even far above the screen, so timers already added keep counting; opening,
    // swapping and effects wait for the test below.
    AbstractPlatform::update(dt);
    updateModifiers(dt);
    if (mY < -(mHeight + kFarAboveMargin))
        return;
    findParts();
    if (!mOpened && mY > mOpenHeight) {
        mOpened = true;
        Stream::instance()->playEffect("vulcan-open");
        if (mTrap)
            mTrap->mVisible = false;
        if (mRising)
            mRising->mVisible = true;
    }
    // This one condition serves the first opening and every reload, since stopFire also hides the
    // gun and restarts the rising look. It depends on the animation not looping: otherwise
    // IsPlaying would stay true and the gun would never come out.
    if (mOpened && mRising && mGun && !mGun->mVisible && mRising->getAnimation() &&
        !mRising->getAnimation()->IsPlaying()) {
        hgeAnimation* look = mRising->getAnimation();
        // The red flash carries over to the other look.
        const int tint = static_cast<int>(GETG(look->GetColor(0)));
        // The part being hidden is reset to untinted, so an old flash does not show when it
        // returns.
        mRising->mTint = 255.0f;
        look->SetColor(0xFFFFFFFF);
        mRising->mVisible = false;
        mGun->mVisible = true;
        mGun->mAngle = mRising->mAngle;
        mGun->mAngleRad = Utils::toRadians(mGun->mAngle);
        mGun->mTint = static_cast<float>(tint);
        if (hgeAnimation* gunLook = mGun->getAnimation())
            gunLook->SetColor(tinted(tint));
        onAction("start-fire");
    }
    updateEffects(dt);
}

void PlatformVulcan::updateEffects(float dt)
{
    // During a reload the gun is hidden, so flames still fading follow the rising look instead.
    GunPlatformAnim* muzzle = mGun && mGun->mVisible ? mGun : mRising;
    updateEntitiesDropping([this, muzzle, dt](AbstractEntity& entity) {
        auto& effect = static_cast<Entity&>(entity);
        // Of its effects only the muzzle flames are animated (shells and
        // boxes are sprites): they stay at the turning muzzle.
        if (muzzle && effect.getAnimation()) {
            const PathPoint origin{muzzle->screenX(), muzzle->screenY()};
            // The point 45 px to the right of the origin is turned by the gun's angle: with the
            // origin at (100, 100) and 90 degrees, (145, 100) becomes (100, 145), straight below.
            const PathPoint at = Utils::rotatePoint(PathPoint{origin.x + kMuzzleReach, origin.y}, origin, muzzle->mAngle);
            effect.setPosition(at.x, at.y);
        }
        effect.update(dt);
        return fadeEnded(effect);
    });
}

void PlatformVulcan::render()
{
    if (mY < -(mHeight + kFarAboveMargin))
        return;
    AbstractPlatform::render();
    renderEntities();
}

void PlatformVulcan::process()
{
    // The same object is passed three times because it is the platform, the entity list and the
    // modifier list at once.
    PlatformSteps::processEntitiesThenModifiers(*this, *this, *this);
}

void PlatformVulcan::onAction(const std::string& name)
{
    if (name == "init") {
        initParts();
        return;
    }
    findParts();
    if (name == "start-fire") {
        if (!mGun)
            return;
        mGun->mMayFire = true;
        if (hgeAnimation* look = mGun->getAnimation())
            look->Play();
        // Called directly so that the first flash comes at once; after that each "flash" sets a
        // timer for the next. At 0.2 seconds apart, a burst of 2 seconds has about ten.
        onAction("flash");
        addModifier(new TimerModifier("stop-fire", this, kBurst));
    } else if (name == "flash") {
        if (mGun && mGun->mVisible)
            flash();
        addModifier(new TimerModifier("flash", this, kFlashInterval));
    } else if (name == "stop-fire") {
        stopFire();
    }
}

// Needs mGun, which onAction has tested before calling.
void PlatformVulcan::flash()
{
    const PathPoint origin{mGun->screenX(), mGun->screenY()};
    const PathPoint muzzle = Utils::rotatePoint(PathPoint{origin.x + kMuzzleReach, origin.y}, origin, mGun->mAngle);
    addEntity(makeMuzzleFlame(muzzle.x, muzzle.y, mGun->mAngle, kFlameFade, 1.0f, 1.0f).release());

    auto* shell = new Entity();
    shell->mName = "vulcan-shell";
    hgeSprite* sprite = ResourceManager::instance()->getSprite("vulcan-shell", true, true);
    shell->setSprite(sprite);
    shell->centerHotSpot();
    shell->setPosition(origin.x, origin.y);
    shell->mAngle = mGun->mAngle;
    shell->mAngleRad = Utils::toRadians(shell->mAngle);
    // Shells leave at a right angle to the barrel: a gun at 90 degrees throws them towards 180, to
    // the left.
    shell->addModifier(new MoveModifier(shell, 300.0f, Utils::normalizeAngle(mGun->mAngle + 90.0f), 200.0f));
    shell->addModifier(new AlphaModifier(sprite, 500.0f, -1, false));
    addEntity(shell);
}

void PlatformVulcan::stopFire()
{
    int tint = 255;
    if (mGun) {
        // The flash timer renews itself, so it has to be taken out by its id or it would run on
        // into the reload.
        removeModifierById("flash");
        mGun->mMayFire = false;
        mGun->mVisible = false;
        if (hgeAnimation* look = mGun->getAnimation()) {
            look->Stop();
            tint = static_cast<int>(GETG(look->GetColor(0)));
            look->SetColor(0xFFFFFFFF);
        }
        mGun->mTint = 255.0f;
    }
    if (!mRising || !mGun)
        return;
    mRising->mVisible = true;
    mRising->mAngle = mGun->mAngle;
    mRising->mAngleRad = Utils::toRadians(mRising->mAngle);
    if (hgeAnimation* look = mRising->getAnimation()) {
        look->Play();
        // Must follow Play, which starts the animation again from its first frame.
        look->SetFrame(kReloadFrame);
        look->SetColor(tinted(tint));
    }
    mRising->mTint = static_cast<float>(tint);
    ejectBox(mGun->mAngle);
}

void PlatformVulcan::ejectBox(float angle)
{
    Stream::instance()->playEffect("vulcan-reload");
    auto* box = new Entity();
    hgeSprite* sprite = ResourceManager::instance()->getSprite("vulcan-box", true, true);
    box->setSprite(sprite);
    sprite->SetHotSpot(10.0f, 12.0f);
    // The ejection point is given for a gun at angle 0 and turned about the centre. With the
    // centre at (49, 49), the point (40, 35) at 90 degrees becomes (63, 40).
    const PathPoint at = Utils::rotatePoint(PathPoint{mX + 40.0f, mY + 35.0f}, centre(), angle);
    box->setPosition(at.x, at.y);
    box->mAngle = angle;
    box->mAngleRad = Utils::toRadians(angle);
    box->addModifier(new AlphaModifier(sprite, 300.0f, -1, false));
    // Boxes leave on the side opposite to the shells. The fade, not the distance, ends them: once
    // clear, they are dropped by updateEffects.
    box->addModifier(new MoveModifier(box, 200.0f, Utils::normalizeAngle(angle - 90.0f), -1.0f));
    box->addModifier(new RotationModifier(box, 200.0f, -1.0f, mHge->Random_Int(0, 1) == 0 ? -1 : 1));
    addEntity(box);
}

void PlatformVulcan::destroyGun()
{
    findParts();
    if (!mGun)
        return;
    // Puts the health at -20 whatever it was, so no remaining strength can save the gun.
    mGun->mHealth -= mGun->mHealth + 20.0f;
    mGun->mTint = 0.0f;
}

AbstractPart* PlatformVulcan::damageTaker(AbstractPart& hit)
{
    findParts();
    // A hit on the rising look is charged to the gun, so damage adds up over the whole cycle. The
    // result is null when the gun has already gone.
    if (&hit != mRising)
        return &hit;
    // The looks stand in for the firing gun: they only flash.
    hit.mTint = 0.0f;
    return mGun;
}

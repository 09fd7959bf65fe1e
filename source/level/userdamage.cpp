// The player ship's damage: shots on the shield circle and the hull, rams,
// the special shields and how they combine and run out, reflection, and the
// death that ends in "mission-lost".
#include "level/user.h"

#include "enemy/abstractenemy.h"
#include "enemy/compositeenemy.h"
#include "entity/entity.h"
#include "explosion/explosion.h"
#include "explosion/explosionrequest.h"
#include "helper/explosioncreator.h"
#include "helper/property.h"
#include "helper/stream.h"
#include "helper/utilsgeometry.h"
#include "hge/hgeanim.h"
#include "hge/hgeparticle.h"
#include "hge/hgesprite.h"
#include "level/bararmor3.h"
#include "level/barshield.h"
#include "level/bonustimer.h"
#include "level/crack.h"
#include "level/uilevel.h"
#include "levelworld.h"
#include "modifier/alphalimitmodifier.h"
#include "modifier/alphamodifier.h"
#include "modifier/rotationmodifier.h"
#include "modifier/scalemodifier.h"
#include "modifier/timermodifier.h"
#include "resourcemanager.h"
#include "weapon/abstractweapon.h"
#include "weapon/shield.h"

#include <hge.h>

#include <algorithm>
#include <cmath>

namespace {

constexpr float kRamDamage = 120.0f;
constexpr float kGrowSpeed = 9.0f;
constexpr float kShieldTurn = 30.0f;
constexpr float kBlinkSpeed = 700.0f;
// The blinks before a shield shrinks. The counter has to pass this number, so the fifth
// "blink-shield-out" event ends the blinking.
constexpr int kBlinks = 4;

// These strings are resource names, the values mSpecialShield->mName is compared with, and the
// middle of the "prepare-...-off" events, so a rename has to reach onAction too.
const char* const kInvisible = "shield-invisible";
const char* const kHell = "shield-hell";
const char* const kGold = "shield-gold";

bool inside(const User::HullRect& rect, float shipX, float shipY, float x, float y)
{
    return x >= shipX + rect.x && x <= shipX + rect.x + rect.width && y >= shipY + rect.y &&
           y <= shipY + rect.y + rect.height;
}

// The gold shield is an animation and the other two are sprites; hgeAnimation derives from
// hgeSprite, so callers can fade either through one pointer.
hgeSprite* shieldPicture(Entity& shield)
{
    return shield.getSprite() ? shield.getSprite() : shield.getAnimation();
}

}  // namespace

const User::HullRect* User::hullAt(float x, float y) const
{
    for (const HullRect& rect : mHullRects) {
        if (inside(rect, mShipX, mShipY, x, y))
            return &rect;
    }
    return nullptr;
}

void User::damageGlow(float speed)
{
    mGlow->SetColor(0xFFFFFFFF);
    mOverlayModifiers.push_back(std::make_unique<AlphaModifier>(mGlow, speed, -1, false));
    mGlowShown = true;
}

// The shield either takes a shot whole or gives way to the hull test. With both factors 1 and 30
// percent of shield, a shot of 20 is charged to the shield; a shot of 50 must reach a hull
// rectangle, then empties the shield and costs 50 - 30 = 20 of armour.
void User::hitByShot(AbstractWeapon* shot)
{
    if (Property::getInt("invisible-mode") != 0 || LevelWorld::instance()->mGodMode || mDeathState != kAlive ||
        !shot->mActive)
        return;
    const float d = shot->mDamage;
    const int s = mUiLevel->mShield->getPercent();

    if (d * mShieldFactor <= static_cast<float>(s)) {
        const float dx = shot->mX - mCenterX;
        const float dy = shot->mY - mCenterY;
        if (dx * dx + dy * dy > mShieldRadius * mShieldRadius)
            return;
        showShieldRipple(*shot, std::max(mUiLevel->getShieldAlpha(), 50.0f));
        mUiLevel->damageShield(d * mShieldFactor);
        ResourceManager::instance()->playSound("damage-user-shield");
        shot->hit(nullptr);
        return;
    }

    // A shot too strong for the shield passes through the circle and does nothing until it touches
    // the hull.
    if (!hullAt(shot->mX, shot->mY))
        return;
    mUiLevel->mShield->damage(static_cast<float>(s));
    shot->hit(nullptr);
    const float r = (d - static_cast<float>(s)) * mArmourFactor;
    // A remainder equal to the armour left is survived; in ram() an equal blow kills.
    if (r > static_cast<float>(mUiLevel->getArmorPercent())) {
        die(shot->mX, shot->mY);
    } else {
        mUiLevel->mArmor->damage(r);
        mCracks->setArmour(static_cast<float>(mUiLevel->mArmor->getPercent()));
        spawnExplosion("damage-user-ship", std::fabs(mShipX - shot->mX), std::fabs(mShipY - shot->mY));
        Stream::instance()->playEffect("damage-user-ship");
        damageGlow(400.0f);
    }
    mUiLevel->mShakeClock = 0.0f;
    mCracks->mShakeClock = 0.0f;
}

void User::showShieldRipple(const AbstractWeapon& shot, float alpha)
{
    const float angle = Utils::angleTo(mCenterX, mCenterY, shot.mX, shot.mY);
    auto ripple = std::make_unique<Shield>(mCenterX, mCenterY, angle, shot.mCategory, static_cast<float>(mFrameWidth));
    ripple->setAlpha(alpha);
    mRipples.push_back(std::move(ripple));
    flashShieldHit();
}

void User::flashShieldHit()
{
    mFlash->SetColor(0xFFFFFFFF);
    mOverlayModifiers.push_back(std::make_unique<AlphaModifier>(mFlash.get(), 400.0f, -1, false));
    mFlashShown = true;
    Stream::instance()->playEffect("damage-user-shield");
}

// An enemy may overlap several hull rectangles, so the loop goes on after a hit and relies on
// mDeathState and mSolid to charge one ram only. collideWithUser comes before those checks and can
// run once per overlapping rectangle; a true result skips the rest for that rectangle.
void User::ram(AbstractEnemy* enemy)
{
    for (const HullRect& rect : mHullRects) {
        if (!Utils::circleIntersectsRect(Utils::HitBox{mShipX + rect.x, mShipY + rect.y, rect.width, rect.height},
                                         PathPoint{enemy->mX, enemy->mY, 0}, enemy->mRadius))
            continue;
        if (enemy->collideWithUser(this))
            continue;
        if (mDeathState != kAlive || !enemy->mSolid)
            continue;
        const bool gold = hasGoldShield();
        // Such a composite kills the ship whatever its armour and takes no damage here itself; the
        // gold shield only saves the ship.
        if (enemy->mKind == AbstractEnemy::KindComposite && enemy->mDropCode != AbstractEnemy::kDropPerPart) {
            if (!gold)
                die(-1.0f, -1.0f);
            continue;
        }
        // With a divisor of 2 the ram is 60: at 60 percent of armour or less the ship dies, at 61
        // it loses 60.
        const float ram = kRamDamage / mRammingDivisor;
        if (ram >= static_cast<float>(mUiLevel->getArmorPercent()) && !gold) {
            die(-1.0f, -1.0f);
            continue;
        }
        if (gold) {
            enemy->mBonus = false;
        } else {
            mUiLevel->mShield->clear();
            mUiLevel->mArmor->damage(ram);
            mUiLevel->mShakeClock = 0.0f;
            damageGlow(400.0f);
            mCracks->setArmour(static_cast<float>(mUiLevel->mArmor->getPercent()));
        }
        // A composite dies through its parts; other enemies take 10 more than full health, so what
        // they have left does not matter.
        if (enemy->mKind == AbstractEnemy::KindComposite)
            static_cast<CompositeEnemy*>(enemy)->killAllParts();
        else
            enemy->takeDamage(enemy->mMaxHealth + 10.0f);
        // Keeps the next overlapping rectangle from charging the same ram twice.
        enemy->mSolid = false;
    }
}

// A positive x marks a point of impact and adds a hit explosion for it; ram() passes -1 for none.
// The state changes first, so hitByShot and ram do no more damage from here on.
void User::die(float x, float y)
{
    mDeathState = kDying;
    mUiLevel->mArmor->clear();
    mUiLevel->mShield->clear();
    mCracks->finish();
    if (x > 0.0f)
        spawnExplosion("damage-user-ship", std::fabs(mShipX - x), std::fabs(mShipY - y));
    spawnExplosion("user-destroy", 0.0f, 0.0f);
    damageGlow(70.0f);
    dropShield();
    // Blink modifiers sit on the ship but point at the picture of the shield just dropped, and
    // dropShield removes only the shrinking ones.
    removeAllModifiers();
}

void User::spawnExplosion(const std::string& name, float x, float y)
{
    ExplosionRequest request;
    request.x = mShipX;
    request.y = mShipY;
    request.name = name;
    request.texture = mAnimations[kFly]->GetTexture();
    // The final blast ignores x and y and uses two fixed points; other names use the point given.
    if (name == "user-destroy") {
        request.points.push_back({55.0f, 49.0f, 0.0f});
        request.points.push_back({102.0f, 74.0f, 0.0f});
    } else {
        request.points.push_back({x, y, 0.0f});
    }
    mExplosions.splice(mExplosions.end(), ExplosionCreator::create(request));
}

// The reflected shot is handed back without being queued here; just the spark is kept, in
// mEffects.
AbstractWeapon* User::reflectShot(AbstractWeapon* shot)
{
    const float angle = Utils::angleTo(mCenterX, mCenterY, shot->mX, shot->mY);
    AbstractWeapon* reflected = shot->reflect(angle);
    auto spark = std::make_unique<Entity>();
    spark->setPosition(reflected->mX, reflected->mY);
    hgeParticleSystem* particles = ResourceManager::instance()->getParticle("shield-hell-touch-weapon", true, true);
    particles->FireAt(reflected->mX, reflected->mY);
    spark->setParticleSystem(particles);
    mEffects.push_back(std::move(spark));
    return reflected;
}

bool User::hasHellOrGoldShield() const
{
    return mSpecialShield && (mSpecialShield->mName == kHell || mSpecialShield->mName == kGold);
}

bool User::hasGoldShield() const
{
    return mSpecialShield && mSpecialShield->mName == kGold;
}

int User::armourPercent() const
{
    return mUiLevel ? mUiLevel->mArmor->getPercent() : 0;
}

// Cuts the armour directly, past the shield, and never calls die(). Without the HUD nothing
// happens; the cracks may be absent and are then skipped.
void User::damageArmour(float percent)
{
    if (!mUiLevel)
        return;
    mUiLevel->mArmor->damage(percent);
    if (mCracks)
        mCracks->setArmour(static_cast<float>(mUiLevel->mArmor->getPercent()));
}

// ----------------------------------------------------------- special shields

void User::makeSpecialShield(const std::string& kind)
{
    ResourceManager* resources = ResourceManager::instance();
    mSpecialShield = std::make_unique<Entity>();
    Entity& shield = *mSpecialShield;
    shield.mName = kind;
    shield.setPosition(mCenterX, mCenterY);
    if (kind == kGold) {
        hgeAnimation* animation = resources->getAnimation(kind, true, true);
        animation->SetHotSpot(75.0f, 75.0f);
        animation->Play();
        shield.setAnimation(animation);
        shield.addModifier(new AlphaModifier(animation, 400.0f, 1, false));
    } else {
        hgeSprite* sprite = resources->getSprite(kind, true, true);
        sprite->SetHotSpot(75.0f, 75.0f);
        shield.setSprite(sprite);
        shield.addModifier(new ScaleModifier(1, &shield, kGrowSpeed, 0.0001f, 1.0f));
    }
    shield.addModifier(new RotationModifier(&shield, kShieldTurn, -1.0f));
    mBlinkCounter = 0;
}

void User::fadeShip(bool translucent)
{
    for (hgeAnimation* animation : mAnimations) {
        if (translucent)
            addModifier(new AlphaLimitModifier(-1, animation, 1000.0f, 140.0f, 255.0f));
        else
            addModifier(new AlphaLimitModifier(1, animation, 1000.0f, 140.0f, 255.0f));
    }
}

// Returns -1 for both a missing and a finished timer, so callers test for zero or more before
// merging times.
float User::timeLeft(const std::string& timerName) const
{
    const auto* timer = dynamic_cast<const TimerModifier*>(findModifierByName(timerName));
    if (!timer || timer->getElapsed() >= timer->getDuration())
        return -1.0f;
    return timer->getDuration() - timer->getElapsed();
}

// The caller must hold a special shield. While the timer runs, time is added: 4 of 10 seconds gone
// plus 5 makes 15, so 11 remain. Once it has run out, the blink or shrink is cancelled and a fresh
// timer starts.
void User::extendOrRenew(const std::string& timerName, float seconds)
{
    auto* timer = dynamic_cast<TimerModifier*>(findModifierByName(timerName));
    if (timer && timer->getElapsed() < timer->getDuration()) {
        if (BonusTimer* bonusTimer = LevelWorld::instance()->mBonusTimer)
            bonusTimer->extend(seconds);
        timer->setDuration(timer->getDuration() + seconds);
        return;
    }
    // Blinking or shrinking: back to full strength for a new run.
    removeAllModifiers();
    Entity& shield = *mSpecialShield;
    if (shield.mScale < 1.0f)
        shield.addModifier(new ScaleModifier(1, &shield, kGrowSpeed, shield.mScale, 1.0f));
    shield.addModifier(new AlphaLimitModifier(1, shieldPicture(shield), kBlinkSpeed, 80.0f, 255.0f));
    auto* renewed = new TimerModifier("blink-shield-out", this, seconds);
    // Later lookups find the timer by this name, while "blink-shield-out" is the event it sends at
    // the end.
    renewed->setTypeName(timerName);
    addModifier(renewed);
    mBlinkCounter = 0;
}

// The same kind again extends the time, gold gives way to the new shield, and hell merges into
// gold: with 6 seconds of hell left and t = 10, gold lasts 6 + 5 = 11.
void User::applyInvisibleShield(float t)
{
    if (mSpecialShield && mSpecialShield->mName == kInvisible) {
        extendOrRenew("duration-shield-invisible", t);
        return;
    }
    if (mSpecialShield) {
        const bool wasHell = mSpecialShield->mName == kHell;
        fadeOutShieldCopy();
        if (wasHell) {
            // Read before removeAllModifiers, which takes the timer away. A shield already
            // blinking gives -1, and t stays whole.
            const float left = timeLeft("duration-shield-hell");
            if (left >= 0.0f)
                t = left + t * 0.5f;
        }
        dropShield();
        removeAllModifiers();
        if (wasHell) {
            applyGoldShield(t);
            return;
        }
        fadeShip(false);
    }
    makeSpecialShield(kInvisible);
    fadeShip(true);
    if (BonusTimer* bonusTimer = LevelWorld::instance()->mBonusTimer)
        bonusTimer->start(t);
    auto* timer = new TimerModifier("blink-shield-out", this, t);
    timer->setTypeName("duration-shield-invisible");
    addModifier(timer);
    // hitByShot returns early while this is set; ram() does not look at it.
    Property::setInt("invisible-mode", 1);
}

void User::applyHellShield(float t)
{
    if (mSpecialShield && mSpecialShield->mName == kHell) {
        extendOrRenew("duration-shield-hell", t);
        return;
    }
    if (mSpecialShield) {
        const bool wasInvisible = mSpecialShield->mName == kInvisible;
        // Cleared here because replacing the shield skips the "shield-invisible-off" event that
        // would otherwise do it.
        Property::setInt("invisible-mode", 0);
        fadeOutShieldCopy();
        if (wasInvisible) {
            const float left = timeLeft("duration-shield-invisible");
            if (left >= 0.0f)
                t = left + t * 0.5f;
        }
        dropShield();
        removeAllModifiers();
        // Has to follow removeAllModifiers, which would wipe out this fade back to full alpha.
        fadeShip(false);
        if (wasInvisible) {
            applyGoldShield(t);
            return;
        }
    }
    makeSpecialShield(kHell);
    if (BonusTimer* bonusTimer = LevelWorld::instance()->mBonusTimer)
        bonusTimer->start(t);
    auto* timer = new TimerModifier("blink-shield-out", this, t);
    timer->setTypeName("duration-shield-hell");
    addModifier(timer);
}

void User::applyGoldShield(float t)
{
    makeSpecialShield(kGold);
    auto* timer = new TimerModifier("blink-shield-out", this, t);
    timer->setTypeName("duration-shield-gold");
    addModifier(timer);
    if (BonusTimer* bonusTimer = LevelWorld::instance()->mBonusTimer)
        bonusTimer->start(t);
}

// Leaves a still of the shield fading out in mEffects, so that the real one can be destroyed at
// once. Has to run before dropShield.
void User::fadeOutShieldCopy()
{
    if (!mSpecialShield)
        return;
    Entity& shield = *mSpecialShield;
    hgeSprite* picture = shieldPicture(shield);
    auto* still = new hgeSprite(*picture);
    if (hgeAnimation* animation = shield.getAnimation()) {
        float x = 0.0f;
        float y = 0.0f;
        float width = 0.0f;
        float height = 0.0f;
        animation->GetTextureRect(&x, &y, &width, &height);
        still->SetTextureRect(x, y, width, height);
    }
    auto copy = std::make_unique<Entity>();
    copy->mName = "shield";
    copy->setSprite(still);
    copy->setPosition(shield.mX, shield.mY);
    copy->setScale(shield.mScale);
    copy->addModifier(new RotationModifier(copy.get(), kShieldTurn, -1.0f));
    copy->addModifier(new AlphaModifier(still, kBlinkSpeed, -1, true));
    mEffects.push_back(std::move(copy));
}

// Does nothing without a shield, so a repeated call changes nothing. The shrink modifiers are
// taken off the ship because they still hold a pointer to the destroyed shield.
void User::dropShield()
{
    if (!mSpecialShield)
        return;
    mSpecialShield.reset();
    removeModifierById("shield-invisible-off");
    removeModifierById("shield-hell-off");
}

// Runs the end of a special shield as a chain of events. The timer sends "blink-shield-out", which
// dims the shield; "blink-shield-in" brightens it, and that ends in "blink-shield-out" again.
// After four such rounds the "prepare-" event starts the shrink, whose end sends an "-off" event
// that drops the shield.
void User::onAction(const std::string& name)
{
    Entity* flame = nullptr;
    if (name == "stop-left-giper-engine")
        flame = mLeftFlame.get();
    else if (name == "stop-right-giper-engine")
        flame = mRightFlame.get();
    if (flame) {
        flame->mVisible = false;
        flame->getAnimation()->SetColor(0xFFFFFFFF);
        return;
    }

    if (name == "shield-invisible-off") {
        // Shots stay ignored through blinking and shrinking, though the ship starts turning opaque
        // as the shrink begins.
        Property::setInt("invisible-mode", 0);
        dropShield();
        return;
    }
    if (name == "shield-hell-off") {
        dropShield();
        return;
    }
    // The other events are about a special shield that may be gone.
    if (!mSpecialShield)
        return;
    Entity& shield = *mSpecialShield;
    if (name == "blink-shield-out") {
        if (++mBlinkCounter > kBlinks) {
            onAction("prepare-" + shield.mName + "-off");
            return;
        }
        Stream::instance()->playEffect("blink-shield-out");
        auto* fade = new AlphaLimitModifier(-1, shieldPicture(shield), kBlinkSpeed, 80.0f, 255.0f);
        fade->setId("blink-shield-in");
        fade->setListener(this);
        addModifier(fade);
    } else if (name == "blink-shield-in") {
        Stream::instance()->playEffect("blink-shield-in");
        auto* rise = new AlphaLimitModifier(1, shieldPicture(shield), kBlinkSpeed, 80.0f, 255.0f);
        rise->setId("blink-shield-out");
        rise->setListener(this);
        addModifier(rise);
    } else if (name == "prepare-shield-invisible-off" || name == "prepare-shield-hell-off" ||
               name == "prepare-shield-gold-off") {
        const bool invisible = name == "prepare-shield-invisible-off";
        auto* shrink = new ScaleModifier(-1, &shield, 0.5f, 0.0001f, 1.0f);
        shrink->setTypeName(invisible ? "scale-down-invisible" : "scale-down-hell");
        // Gold shares the hell id: its end has no ship state to reset, just a shield to drop.
        shrink->setId(invisible ? "shield-invisible-off" : "shield-hell-off");
        shrink->setListener(this);
        // Held by the ship and not the shield, since its event destroys the shield and the
        // modifiers the shield owns.
        addModifier(shrink);
        shield.addModifier(new AlphaModifier(shieldPicture(shield), 1300.0f, -1, false));
        if (invisible)
            fadeShip(false);
    }
}

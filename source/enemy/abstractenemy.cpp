/*
 * Shared machinery of the enemies: weapon lists, a queue of movement behaviours, hit handling and
 * the flashes that follow a hit. A shot accepted by hitBy normally adds a flash, then lowers the
 * health through takeDamage, which sets mDestroyed once nothing is left. stepBehaviours runs only
 * the front of the queue and starts the next behaviour when that one finishes. The weapon methods
 * keep two forms in step, the enemy's own descriptions in mWeapons and their names as
 * comma-separated text in mWeaponNames.
 */
#include "enemy/abstractenemy.h"

#include "helper/datanumber.h"

#include "enemy/behaviour/behaviour.h"
#include "enemy/behaviour/wayblackhole.h"
#include "enemy/enemyfire.h"
#include "enemy/hitgate.h"
#include "explosion/explosion.h"
#include "explosion/flashenemy.h"
#include "hge/hgeanim.h"
#include "hge/hgerect.h"
#include "helper/utilsgeometry.h"
#include "helper/weaponcreator.h"
#include "helper/utilstext.h"
#include "log.h"
#include "resourcemanager.h"
#include "weapon/abstractweapon.h"
#include "weapon/shield.h"
#include "weapon/shotrequest.h"
#include "weapondescription.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

// The lowest alpha takeDamage leaves, so flashes on a nearly dead enemy can still be seen.
constexpr float kRingAlphaFloor = 50.0f;

// Shots whose own hit sound plays on an enemy (exact classes).
bool playsHitSoundOnEnemies(std::string_view className)
{
    static constexpr std::array<std::string_view, 4> kLoud = {"Gauss02", "Gauss03", "Laser03", "Gatling03"};
    return std::find(kLoud.begin(), kLoud.end(), className) != kLoud.end();
}

}  // namespace

AbstractEnemy::AbstractEnemy() = default;

AbstractEnemy::~AbstractEnemy() = default;

void AbstractEnemy::setAngle(float degrees)
{
    // Both copies change together; writing mAngle alone would leave the radian copy stale.
    mAngle = degrees;
    mAngleRad = Utils::toRadians(degrees);
}

void AbstractEnemy::placeAboveScreen()
{
    // Needs the size to be set already. An enemy 100 wide and 80 high lands at x 100 to 924 and y
    // -40.
    setPosition(mHge->Random_Float(mWidth, 1024.0f - mWidth), -mHeight / 2.0f);
}

// ------------------------------------------------------------------ weapons

void AbstractEnemy::addWeaponDescriptions(const std::string& names)
{
    std::vector<std::string> pieces;
    Utils::split(names, ",", pieces);
    for (const std::string& name : pieces) {
        const WeaponDescription* model = ResourceManager::instance()->getWeapon(name);
        if (!model) {
            LOG_FATAL("Can not find weapon name " << DataNumber::named(mWeaponNames));
        }
        // Each enemy gets its own copy of the shared model, so a change to its weapon does not
        // reach other enemies.
        mWeapons.push_back(std::make_unique<WeaponDescription>(*model));
    }
}

void AbstractEnemy::setWeapons(const std::string& names)
{
    // Set before the descriptions are added, because the fatal message for an unknown name quotes
    // this text.
    mWeaponNames = names;
    mWeapons.clear();
    addWeaponDescriptions(names);
}

void AbstractEnemy::addWeapons(const std::string& names)
{
    // With "A" held, adding "B" gives "A,B". An empty text takes the new names alone, which avoids
    // a leading comma.
    if (mWeaponNames.empty()) {
        mWeapons.clear();
        mWeaponNames = names;
    } else {
        mWeaponNames += "," + names;
    }
    addWeaponDescriptions(names);
}

void AbstractEnemy::removeWeapon(std::string_view name)
{
    const auto found = std::find_if(mWeapons.begin(), mWeapons.end(),
                                    [name](const auto& weapon) { return weapon->mName == name; });
    // An unknown name leaves both the list and the text untouched. With duplicates only the first
    // goes: removing "A" from "A,B,A" leaves "B,A".
    if (found == mWeapons.end())
        return;
    mWeapons.erase(found);
    // The names follow the list: a weapon switched on and off all fight long
    // must not grow them (the text keeps its room).
    mWeaponNames.clear();
    for (const auto& weapon : mWeapons) {
        if (!mWeaponNames.empty())
            mWeaponNames += ',';
        mWeaponNames += weapon->mName;
    }
}

void AbstractEnemy::fire(float dt, WeaponList& shots)
{
    if (!mMayShoot) {
        return;
    }
    EnemyFire::timed(*this, dt, shots);
}

void AbstractEnemy::addMuzzleFlashesAt(const ShotRequest& request, float dx, float dy)
{
    if (!mExplosions || !request.mDescription) {
        return;
    }
    const auto centre = request.mDescription->mBarrels.find(1);
    if (centre == request.mDescription->mBarrels.end()) {
        return;
    }
    for (const Barrel& barrel : centre->second) {
        auto* explosion = new Explosion(mX, mY);
        // The flash gets a weak pointer, so it does not keep the enemy alive. That pointer is
        // empty unless a shared pointer already holds the enemy.
        explosion->add(FlashEnemy(weak_from_this(), "flash-vulcan-01", barrel.mX + dx, barrel.mY + dy));
        mExplosions->push_back(explosion);
    }
}

// --------------------------------------------------------------- behaviours

void AbstractEnemy::addBehaviour(std::unique_ptr<Behaviour> behaviour)
{
    mBehaviours.push_back(std::move(behaviour));
}

Behaviour* AbstractEnemy::findBehaviour(std::string_view name) const
{
    for (const auto& behaviour : mBehaviours) {
        if (behaviour->getName() == name) {
            return behaviour.get();
        }
    }
    return nullptr;
}

void AbstractEnemy::clearBehaviours()
{
    mBehaviours.clear();
}

std::string_view AbstractEnemy::getBehaviourName() const
{
    return mBehaviours.empty() ? std::string_view() : mBehaviours.front()->getName();
}

void AbstractEnemy::stepBehaviours()
{
    if (mBehaviours.empty()) {
        return;
    }
    // Appending to a deque leaves references to its elements valid, so front can still be read
    // after apply has queued a successor. apply must not lead to clearBehaviours, which would
    // destroy the behaviour while it runs.
    Behaviour& front = *mBehaviours.front();
    front.apply();
    // A finishing behaviour may queue its successor, which only appends.
    if (!front.isFinished()) {
        return;
    }
    // The finished behaviour is destroyed before its successor starts, so start already finds the
    // new one at the front. Its first apply comes with the next call.
    mBehaviours.pop_front();
    if (!mBehaviours.empty()) {
        mBehaviours.front()->start();
    }
}

void AbstractEnemy::suckIntoBlackHole(float x, float y)
{
    // The first hole wins: a later call neither restarts nor redirects a pull already queued.
    if (findBehaviour("wayblackhole")) {
        return;
    }
    // The old path is dropped first, so that the pull becomes the front behaviour at once instead
    // of waiting its turn.
    clearBehaviours();
    std::vector<WayPointRecord> hole{WayPointRecord(x, y, 0.0f)};
    addBehaviour(std::make_unique<WayBlackHole>(this, false, std::move(hole)));
    mMayShoot = false;
}

// ------------------------------------------------------------------ damage

HTEXTURE AbstractEnemy::getTexture()
{
    LOG_WARNING("getTexture: enemy \"" << mName << "\" has no picture; its explosion has no shards");
    return 0;
}

void AbstractEnemy::addHitFlash(const AbstractWeapon& shot)
{
    // The flash is turned from the enemy's centre toward the shot and sized by the longer side,
    // cut to a whole number: 80.6 by 60 gives 80.
    auto flash = std::make_unique<Shield>(mX, mY, Utils::angleTo(mX, mY, shot.mX, shot.mY), shot.mCategory,
                                          static_cast<float>(static_cast<int>(std::max(mWidth, mHeight))));
    // hitBy adds the flash before the damage, so this is the alpha left by earlier hits; the first
    // flash shows at the full 255.
    flash->setAlpha(mRingAlpha);
    mEffects.push_back(std::move(flash));
}

void AbstractEnemy::addEffect(std::unique_ptr<Shield> effect)
{
    mEffects.push_back(std::move(effect));
}

void AbstractEnemy::hitBy(AbstractWeapon* shot)
{
    // The tests run in this order and stop at the first that settles the matter. hitEnemy comes
    // before the circle test, so a shot that returns true there has dealt with the enemy itself
    // and gets no flash, damage or hit call from here.
    if (!HitGate::passes(*this, *shot, HitGate::kActive | HitGate::kScale | HitGate::kSolid) ||
        shot->hitEnemy(this) || !Utils::isPointInCircle(shot->mX, shot->mY, mX, mY, mRadius)) {
        return;
    }
    // A black hole registers its hit without a flash or any damage from this method.
    if (shot->mKind == AbstractWeapon::kBlackHole) {
        shot->hit(this);
        return;
    }
    addHitFlash(*shot);
    takeDamage(shot->mDamage);
    // Set before the hit call, so that hit already runs with the flag in place.
    if (AbstractWeapon::isRocket(shot)) {
        shot->mExplode = true;
    }
    shot->hit(this);
    if (playsHitSoundOnEnemies(shot->getClassName())) {
        AbstractWeapon::playHitSound(*shot);
    }
}

bool AbstractEnemy::hitBounds(hgeRect& box) const
{
    // The ring of hitBy; a negative radius tests as its size.
    const float radius = std::fabs(mRadius);
    // The square encloses the circle, so a shot near a corner can lie in the box and still miss;
    // hitBy makes the final decision.
    box.Set(mX - radius, mY - radius, mX + radius, mY + radius);
    return true;
}

void AbstractEnemy::takeDamage(float amount)
{
    mHealth -= amount;
    // Without a maximum (not set yet) any damage takes the ring to its
    // floor instead of dividing by 0.
    if (mMaxHealth > 0.0f) {
        // The ring loses the same share of 255 as the health loses of its maximum: 20 damage out
        // of 200 takes off 25.5, from 255 to 229.5. The floor of 50 is reached after about 80
        // percent of the maximum.
        mRingAlpha -= (amount * 100.0f / mMaxHealth) / 100.0f * 255.0f;
    } else if (amount > 0.0f) {
        mRingAlpha = kRingAlphaFloor;
    }
    mRingAlpha = std::max(mRingAlpha, kRingAlphaFloor);
    if (mHealth <= 0.0f) {
        mDestroyed = true;
    }
}

void AbstractEnemy::setState(int state)
{
    // The change of state is recorded even when the new state has no animation.
    mPreviousState = mState;
    mState = state;
    const auto found = mStateAnimations.find(state);
    if (found == mStateAnimations.end()) {
        return;
    }
    // A bank plays only on entry, from level flight or from the opposite bank. Going from 0 to 1
    // plays it, while setting 1 again does not restart it.
    const bool bankRight = state == 1 && (mPreviousState == 0 || mPreviousState == 2);
    const bool bankLeft = state == 2 && (mPreviousState == 0 || mPreviousState == 1);
    if (bankRight || bankLeft) {
        found->second->Play();
    }
}

// ------------------------------------------------------------ hit flashes

void AbstractEnemy::updateEffects(float dt)
{
    // erase returns the next element, so the iterator advances by hand only when nothing was
    // removed. Each flash is updated before the test, so it goes in the same pass in which it
    // fades out.
    for (auto effect = mEffects.begin(); effect != mEffects.end();) {
        (*effect)->setPosition(mX, mY);
        (*effect)->update(dt);
        if ((*effect)->isFaded()) {
            effect = mEffects.erase(effect);
        } else {
            ++effect;
        }
    }
}

void AbstractEnemy::processEffects()
{
    for (const auto& effect : mEffects) {
        effect->process();
    }
}

void AbstractEnemy::renderEffects()
{
    for (const auto& effect : mEffects) {
        effect->render();
    }
}

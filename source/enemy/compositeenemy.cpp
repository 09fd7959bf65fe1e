/*
 * Moves, draws, damages and blows up an enemy built from a list of owned parts. updateCommon moves
 * the enemy first, then places each part and lets it fire and update; process runs the head check,
 * modifiers and behaviours, then the walk that explodes and erases destroyed parts. Hits split on
 * mHealth: above zero the shell takes them, otherwise the parts do. Hits and black holes only
 * lower health or set flags, leaving the removal to the walk. Shots and explosions are raw
 * pointers that are spliced into the level's lists, or deleted when there is no list.
 */
#include "enemy/compositeenemy.h"

#include "helper/datanumber.h"

#include "enemy/hitgate.h"

#include "cursor.h"
#include "enemy/behaviour/behaviour.h"
#include "enemy/behaviour/ellipseway.h"
#include "enemy/part/abstractpart.h"
#include "explosion/explosion.h"
#include "explosion/explosionrequest.h"
#include "helper/explosioncreator.h"
#include "helper/weaponcreator.h"
#include "log.h"
#include "resourcemanager.h"
#include "helper/utilsgeometry.h"
#include "levelworld.h"
#include "bonus/bonuscreator.h"
#include "weapon/abstractweapon.h"
#include "weapon/shield.h"
#include "weapon/shieldoff.h"

#include <algorithm>
#include <cmath>

namespace {

// The shell breaks once its health is at or below this.
constexpr float kShellBreak = 0.1f;
constexpr float kTargetRange = 2000.0f;
// Parts turned less than this explode as loaded.
constexpr float kAngleEpsilon = 0.0001f;

}  // namespace

CompositeEnemy::CompositeEnemy()
{
    mKind = KindComposite;
    mDropCode = 0;
}

// Defined here because the header only forward-declares AbstractPart, and destroying the list
// needs the full type.
CompositeEnemy::~CompositeEnemy() = default;

// Takes ownership. List order is also drawing order, so later parts cover earlier ones. The vector
// may reallocate, but each part lives on its own, so pointers from findPart stay valid.
void CompositeEnemy::addPart(std::unique_ptr<AbstractPart> part)
{
    mParts.push_back(std::move(part));
}

// With duplicate names the first in the list wins. The pointer is borrowed and ends with the part;
// holders clear it in partRemoved.
AbstractPart* CompositeEnemy::findPart(std::string_view name) const
{
    for (const auto& part : mParts) {
        if (part->mName == name) {
            return part.get();
        }
    }
    return nullptr;
}

std::unique_ptr<AbstractPart> CompositeEnemy::removePart(std::string_view name)
{
    const auto found =
        std::find_if(mParts.begin(), mParts.end(), [name](const auto& part) { return part->mName == name; });
    if (found == mParts.end()) {
        return nullptr;
    }
    std::unique_ptr<AbstractPart> part = std::move(*found);
    mParts.erase(found);
    // Here the part has already left the list, while walkPartDeaths calls this with the part still
    // in it. Overrides should not rely on either.
    partRemoved(*part);
    return part;
}

bool CompositeEnemy::hasHeadPart() const
{
    // A hidden head counts too.
    return std::any_of(mParts.begin(), mParts.end(), [](const auto& part) { return part->mHead; });
}

void CompositeEnemy::placePart(AbstractPart& part) const
{
    if (!followsOwner(part)) {
        return;
    }
    part.mOriginX = originX();
    part.mOriginY = originY();
}

// -------------------------------------------------------------- frame work

void CompositeEnemy::updateCommon(float dt, bool leaveOffScreen)
{
    // Movement comes before the part loop, so parts are placed at this frame's position and not
    // one frame behind.
    updateModifiers(dt);
    if (Behaviour* front = frontBehaviour()) {
        front->update(dt);
    }
    WeaponList& shots = mEnemyShots ? *mEnemyShots : mNoShots;
    for (const auto& part : mParts) {
        // Parts aim and fire from where the enemy stands now.
        placePart(*part);
        // Runs inside a range loop over mParts, so a part's fire or update must not add or remove
        // parts of this enemy.
        part->fire(dt, shots);
        part->update(dt);
    }
    updateEffects(dt);
    // Taken after the movement; hitBy tests point shots against this rectangle.
    mRect.Set(originX(), originY(), originX() + mWidth, originY() + mHeight);
    if (leaveOffScreen && Utils::hasLeftScreen(*this, 0.0f)) {
        // Set directly, so an enemy that leaves the screen goes without part explosions.
        mDead = true;
    }
}

void CompositeEnemy::renderCommon()
{
    if (Behaviour* front = frontBehaviour()) {
        front->render();
    }
    for (const auto& part : mParts) {
        if (part->mVisible) {
            // Placed again because the enemy may have moved since the update.
            placePart(*part);
            part->render();
        }
    }
    renderEffects();
    renderModifiers();
}

void CompositeEnemy::process()
{
    // First, so that an enemy without a head loses its visible parts in this same pass instead of
    // the next.
    checkParts();
    processModifiers();
    stepBehaviours();
    processPartDeaths();
}

void CompositeEnemy::checkParts()
{
    if (!hasHeadPart()) {
        for (const auto& part : mParts) {
            if (part->mVisible) {
                part->mDestroyed = true;
            }
        }
    }
    processEffects();
    if (mDestroyed) {
        mDead = true;
    }
    // Clears the flag without the flash or the halved radius of turnShieldOff, which suits enemies
    // that start without shell health.
    if (mHealth <= 0.0f) {
        mShell = false;
    }
}

// Fills the explosion request, may stop the enemy's path, hands the explosions to the level and
// may drop a bonus. The part must still be intact, since its texture, points and position are read
// here.
void CompositeEnemy::explodePart(AbstractPart& part, const PartDeathRule& rule, PartDeathHook* hook)
{
    ExplosionRequest request;
    request.name = part.mExplosionName;
    request.origin = DataNumber::Origin{mOrigin.file, "part", part.mName};
    request.texture = part.getTexture();
    request.points = part.getExplosionPoints();
    // With a hook, its isCentred decides alone and mHead is not asked.
    const bool centred = rule.headCentred && (hook ? hook->isCentred(part) : part.mHead);
    if (centred) {
        // mX is the enemy's middle and the request wants a corner: at mX 400 a part 100 wide
        // explodes from x 350.
        request.x = mX - part.mWidth / 2.0f;
        request.y = mY - part.mHeight / 2.0f;
    } else if (rule.atScreenPosition) {
        request.x = part.screenX();
        request.y = part.screenY();
    } else {
        request.x = part.mOriginX;
        request.y = part.mOriginY;
    }
    bool turn = false;
    switch (rule.turn) {
    case PartDeathRule::Turn::Never:
        break;
    case PartDeathRule::Turn::WhenTurned:
        turn = std::fabs(part.mAngle) > kAngleEpsilon;
        break;
    case PartDeathRule::Turn::ByHook:
        // Under ByHook without a hook nothing is turned.
        turn = hook && hook->turnsPoints(part) && std::fabs(part.mAngle) > kAngleEpsilon;
        break;
    }
    if (turn && !centred) {
        // Along the part as it was drawn: absolute points turned about its
        // hinge.
        const PathPoint hinge{part.mOriginX + part.mX, part.mOriginY + part.mY, 0};
        // Points are relative to the request position, so that is added before turning: point 10,
        // 0 with the request at 100, 50 is turned as 110, 50. The result stays absolute.
        for (ExplosionPoint& point : request.points) {
            const PathPoint turned =
                Utils::rotatePoint(PathPoint{point.x + request.x, point.y + request.y, 0}, hinge, part.mAngle);
            point = ExplosionPoint{turned.x, turned.y, -2.0f};
        }
    }
    if (!part.mHead && rule.stopPath) {
        // Wounded, the enemy stops its path and hovers; one that a black
        // hole has caught (its limbs are what the hole destroys) is not let
        // go.
        if (hasBehaviours() && !findBehaviour("wayblackhole")) {
            clearBehaviours();
            addBehaviour(std::make_unique<EllipseWay>(this, rule.hoverH, rule.hoverV));
        }
    }
    ExplosionList explosions = ExplosionCreator::create(request);
    if (mExplosions) {
        // Splicing moves the nodes and leaves the local list empty, so the level list now holds
        // the explosions.
        mExplosions->splice(mExplosions->end(), explosions);
    } else {
        for (Explosion* explosion : explosions) {
            delete explosion;
        }
    }
    LevelWorld* world = LevelWorld::instance();
    // The bonus needs the rule's consent, the per-part drop code and a bonus creator. dropBonus
    // may return null, which means no bonus this time.
    if (rule.bonus && (!centred || rule.centredBonus) && mDropCode == kDropPerPart && world->mBonusCreator) {
        const int enemies = world->mEnemies ? static_cast<int>(world->mEnemies->size()) : 0;
        Bonus* bonus = world->mBonusCreator->dropBonus(this, enemies);
        if (bonus && world->mBonuses) {
            world->mBonuses->push_back(bonus);
        }
    }
}

bool PartDeathHook::isCentred(const AbstractPart& part) const
{
    return part.mHead;
}

// The same steps in the same order as process, but with the caller's rule and hook in the final
// walk.
void CompositeEnemy::processParts(const PartDeathRule& rule, PartDeathHook* hook)
{
    checkParts();
    processModifiers();
    stepBehaviours();
    walkPartDeaths(rule, hook);
}

void CompositeEnemy::processPartDeaths()
{
    static const PartDeathRule rule;
    walkPartDeaths(rule);
}

// Walks by index, not iterator, because a hook may add parts and so reallocate the vector. Each
// part gets its own process call first, which is where drained health can become mDestroyed.
void CompositeEnemy::walkPartDeaths(const PartDeathRule& rule, PartDeathHook* hook)
{
    for (std::size_t index = 0; index < mParts.size();) {
        AbstractPart* part = mParts[index].get();
        if (rule.visibleOnly && !part->mVisible && !(hook && hook->walksHidden(*part))) {
            ++index;
            continue;
        }
        part->process();
        if (!part->mDestroyed) {
            ++index;
            continue;
        }
        // A part without an explosion name vanishes quietly: no explosion, no bonus, and the path
        // is not stopped.
        if (!part->mExplosionName.empty()) {
            explodePart(*part, rule, hook);
        }
        if (hook) {
            // The rule may look up, show or hide other parts, never delete.
            hook->onPartDeath(*part);
        }
        // The rule may have added parts; find this one again.
        const auto found = std::find_if(mParts.begin(), mParts.end(),
                                        [part](const auto& entry) { return entry.get() == part; });
        // Already gone from the list. The pointer is only compared, never read, and index stays,
        // since another part may now be in that slot.
        if (found == mParts.end()) {
            continue;
        }
        // Index is not advanced after the erase: if B dies in A, B, C at index 1, C moves to 1 and
        // is visited next.
        index = static_cast<std::size_t>(found - mParts.begin());
        partRemoved(*part);
        mParts.erase(found);
    }
    // A hidden part still in the list keeps the enemy alive under this test.
    if (rule.removeWhenEmpty && mParts.empty()) {
        mDead = true;
    }
}

// The request has the top-left corner as its origin and turning off. Ownership of the created
// shots passes on through addShots.
void CompositeEnemy::fireNamed(std::string_view name)
{
    WeaponDescription* weapon = ResourceManager::instance()->getWeapon(name);
    if (!weapon) {
        LOG_FATAL("Can not find weapon name " << DataNumber::named(name));
    }
    ShotRequest request = newShotRequest();
    request.mDescription = weapon;
    WeaponList shots = WeaponCreator::createEnemyShots(request);
    addShots(shots);
}

// ------------------------------------------------------------ hits, shell

void CompositeEnemy::hitBy(AbstractWeapon* shot)
{
    if (!HitGate::passes(*this, *shot, HitGate::kActive | HitGate::kScale | HitGate::kSolid))
        return;
    if (shot->mPointTest && !mRect.TestPoint(shot->mX, shot->mY)) {
        return;
    }
    // True means hitEnemy has dealt with the shot, so neither shell nor parts are touched.
    if (shot->hitEnemy(this)) {
        return;
    }
    if (mHealth > 0.0f) {
        // While the shell holds, a shot outside the circle misses even if it lies on a part.
        if (!Utils::isPointInCircle(shot->mX, shot->mY, mX, mY, mRadius)) {
            return;
        }
        // Gets its hit call but causes no flash and no shell damage.
        if (shot->mKind == AbstractWeapon::kBlackHole) {
            shot->hit(this);
            return;
        }
        addHitFlash(*shot);
        if (AbstractWeapon::isRocket(shot)) {
            shot->mExplode = true;
        }
        shot->hit(this);
        // A shot that stays active after its hit does the shell no harm.
        if (!shot->mActive) {
            takeDamage(shot->mDamage);
        }
        // The mShell test makes the break happen once; a second turnShieldOff would halve the
        // radius again. A shell of 5 hit for 4.95 keeps 0.05 and counts as broken.
        if (mHealth <= kShellBreak && mShell) {
            turnShieldOff();
        }
        return;
    }
    // The loop does not end at the first part struck: where parts overlap, each one under the
    // point is handled.
    for (const auto& part : mParts) {
        if (!part->mVisible || !part->containsPoint(shot->mX, shot->mY, 0.0f, 0.0f)) {
            continue;
        }
        shot->mExplode = true;
        shot->hit(this);
        if (shot->mActive) {
            continue;
        }
        AbstractWeapon::playHitSound(*shot);
        part->mHealth -= shot->mDamage;
        part->mTint = 0.0f;
        ExplosionCreator::createDamageExplosion(*shot, part->getTexture());
    }
}

void CompositeEnemy::takeDamage(float amount)
{
    // Exactly zero still passes; only negative health stops here.
    if (mHealth < 0.0f) {
        return;
    }
    mHealth -= amount;
    if (mMaxHealth > 0.0f) {
        // Takes the same share from the ring's 255 as from the full health: 50 damage of 200 is 25
        // percent, so alpha falls by 63.75.
        mRingAlpha -= (amount * 100.0f / mMaxHealth) / 100.0f * 255.0f;
    } else if (amount > 0.0f) {
        // Without a maximum there is no share to compute, so the first real damage blanks the
        // ring.
        mRingAlpha = 0.0f;
    }
    mRingAlpha = std::max(mRingAlpha, 0.0f);
}

void CompositeEnemy::turnShieldOff()
{
    // The flash is sized by the longer side, cut to whole pixels: 120.7 by 80 gives 120.
    mEffects.push_back(std::make_unique<ShieldOff>(mX, mY, static_cast<float>(static_cast<int>(std::max(mWidth, mHeight)))));
    mShell = false;
    mRadius /= 2.0f;
}

void CompositeEnemy::setDead(bool)
{
    // Only marks the parts and leaves mDead alone, so the next walk can still explode them.
    for (const auto& part : mParts) {
        part->mDestroyed = true;
    }
}

void CompositeEnemy::setScale(float scale)
{
    if (getBehaviourName() == "wayblackhole") {
        for (const auto& part : mParts) {
            if (part->mHead || part->mBody) {
                part->setScale(scale);
            }
        }
    }
    mScale = scale;
}

void CompositeEnemy::captureByBlackHole(float x, float y)
{
    // A second capture would start the pull again on an enemy already caught.
    if (findBehaviour("wayblackhole")) {
        return;
    }
    suckIntoBlackHole(x, y);
    for (const auto& part : mParts) {
        if (!part->mVisible) {
            continue;
        }
        // Limbs are drained so that the part walk blows them off, while head and body stay to
        // shrink with the enemy.
        if (!part->mHead && !part->mBody) {
            part->mHealth = -10.0f;
            part->mTint = 0.0f;
        } else if (static_cast<int>(part->mHotSpotX) == 0 && static_cast<int>(part->mHotSpotY) == 0) {
            // Shrinks about its middle.
            part->setHotSpot(part->mWidth / 2.0f, part->mHeight / 2.0f);
            // Half the size goes to both hot spot and position, so the part does not jump: 80 wide
            // means hot spot 40 and 40 to the right.
            part->mX += part->mWidth / 2.0f;
            part->mY += part->mHeight / 2.0f;
        }
    }
    removeAllModifiers();
}

void CompositeEnemy::killAllParts()
{
    for (const auto& part : mParts) {
        if (part->mVisible) {
            part->mHealth = -10.0f;
            part->mTint = 0.0f;
        }
    }
}

std::string CompositeEnemy::findNearestTarget(PathPoint& point)
{
    float shipX = 0.0f;
    float shipY = 0.0f;
    Cursor::instance()->getUserCenter(shipX, shipY);
    // Starting at the limit lets one comparison check both range and nearness. It is strict, so of
    // two equally near parts the first in the list is kept.
    float best = kTargetRange;
    std::string name;
    for (const auto& part : mParts) {
        if (!part->mVisible || part->mDestroyed || !part->mCanDamage || !part->hasWeapons()) {
            continue;
        }
        float cx = originX() + part->mX + part->mWidth / 2.0f;
        float cy = originY() + part->mY + part->mHeight / 2.0f;
        // A part with a hot spot is drawn shifted back by it, so its middle is too: 40 wide with
        // hot spot 20, the two cancel and the centre is the part's own x.
        if (part->mHotSpotX >= 0.1f || part->mHotSpotY >= 0.1f) {
            cx -= part->mHotSpotX;
            cy -= part->mHotSpotY;
        }
        const float distance = Utils::distance(cx, cy, shipX, shipY);
        if (distance < best) {
            best = distance;
            point.x = cx;
            point.y = cy;
            name = part->mName;
        }
    }
    return name;
}

// ------------------------------------------------------------------ shots

void CompositeEnemy::addShots(WeaponList& shots)
{
    // The caller's list is empty afterwards on both paths, so its shots must not be used or
    // deleted again.
    if (mEnemyShots) {
        mEnemyShots->splice(mEnemyShots->end(), shots);
        return;
    }
    // No level to take them.
    for (AbstractWeapon* shot : shots) {
        delete shot;
    }
    shots.clear();
}

void CompositeEnemy::addMuzzleFlashes(const ShotRequest& request)
{
    // Barrel offsets count from the middle, so half the size is taken off to measure them from the
    // top-left corner.
    addMuzzleFlashesAt(request, -mWidth / 2.0f, -mHeight / 2.0f);
}

ShotRequest CompositeEnemy::newShotRequest() const
{
    ShotRequest request;
    request.mRotate = false;
    request.mX = originX();
    request.mY = originY();
    return request;
}

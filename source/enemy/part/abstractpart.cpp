/*
 * Gives an enemy's parts their shared behaviour: damage views, tint, effects, hit tests and
 * weapons. Health and the views it reveals are settled in processCommon, while updateCommon
 * advances modifiers and then works out the screen zone that firing depends on. Each part owns
 * copies of its weapon descriptions, because their timers and fired flags are the firing state.
 * Shots pass from fire or fireBursts through fireRequest to the level's pending list.
 */
#include "enemy/part/abstractpart.h"

#include "helper/datanumber.h"

#include "enemy/part/viewpart.h"
#include "explosion/explosionrequest.h"
#include "hge/hgesprite.h"
#include "helper/utilsgeometry.h"
#include "helper/weaponcreator.h"
#include "helper/utilstext.h"
#include "levelworld.h"
#include "log.h"
#include "modifier/followedbypoints.h"
#include "resourcemanager.h"
#include "weapon/abstractweapon.h"
#include "weapon/shield.h"
#include "weapon/shotrequest.h"
#include "weapondescription.h"

#include <algorithm>

namespace {

// Tint regained per second: from 0 to the full 255 takes about 0.64 s.
constexpr float kTintRecovery = 400.0f;
constexpr float kScreenHeight = 768.0f;
// The only barrel group that bursts read. Barrels filed under another key are neither timed nor
// fired by fireBursts.
constexpr int kCentre = 1;

std::vector<Barrel>* centreBarrels(WeaponDescription& description)
{
    const auto found = description.mBarrels.find(kCentre);
    return found == description.mBarrels.end() ? nullptr : &found->second;
}

// A weapon without centre barrels counts as fired, so it cannot keep a burst cycle from ending.
bool allBarrelsFired(WeaponDescription& description)
{
    const std::vector<Barrel>* barrels = centreBarrels(description);
    return !barrels || std::all_of(barrels->begin(), barrels->end(), [](const Barrel& b) { return b.mFired; });
}

}  // namespace

AbstractPart::AbstractPart() = default;
AbstractPart::~AbstractPart() = default;

void AbstractPart::updateCommon(float dt)
{
    updateModifiers(dt);
    for (const auto& view : mViews) {
        if (view->mVisible) {
            view->mOffsetX = mOriginX;
            view->mOffsetY = mOriginY;
            view->update(dt);
        }
    }
    // Comes after the modifiers, which may have moved the part.
    updateScreenZone();
}

// Looks at the vertical position alone and ignores the part's angle. With height 100, a top edge
// at -120 is Above, -40 PartlyAbove, 0 to 768 OnScreen and 800 Below.
void AbstractPart::updateScreenZone()
{
    const float top = mOriginY + mY - mHotSpotY;
    if (top + mHeight < 0.0f) {
        mZone = Above;
    } else if (top < 0.0f) {
        mZone = PartlyAbove;
    } else if (top <= kScreenHeight) {
        mZone = OnScreen;
    } else {
        mZone = Below;
    }
}

void AbstractPart::renderViews()
{
    for (const auto& view : mViews) {
        if (view->mVisible) {
            view->render();
        }
    }
}

void AbstractPart::processCommon()
{
    // The flag is set once and not taken back here, even if health rises again.
    if (!mDestroyed && mHealth <= 0.0f) {
        mDestroyed = true;
    }
    for (const auto& view : mViews) {
        if (view->mVisible) {
            view->process();
        } else if (view->mThreshold >= mHealth) {
            // A hidden view appears once health has fallen to its threshold: with 30, at health 30
            // or below. It is first processed on the next call, and nothing here hides it again.
            view->mVisible = true;
        }
    }
    processModifiers();
}

void AbstractPart::updateEffects(float dt)
{
    for (auto effect = mEffects.begin(); effect != mEffects.end();) {
        (*effect)->setPosition(screenX(), screenY());
        (*effect)->update(dt);
        if ((*effect)->isFaded()) {
            // erase returns the next effect, so the iterator must not be advanced as well.
            effect = mEffects.erase(effect);
        } else {
            ++effect;
        }
    }
}

void AbstractPart::applyEffects()
{
    for (const auto& effect : mEffects) {
        effect->process();
    }
}

void AbstractPart::renderEffects()
{
    for (const auto& effect : mEffects) {
        effect->render();
    }
}

namespace {

// Replaces the list with copies of the named models. Sharing a model would make all parts that
// carry the weapon run on one timer. The file and line come from the caller, so the log points at
// the setter that was used.
void copyDescriptions(const std::string& names, std::vector<std::unique_ptr<WeaponDescription>>& into,
                      const char* message, const char* file, int line)
{
    into.clear();
    std::vector<std::string> pieces;
    Utils::split(names, ",", pieces);
    for (const std::string& name : pieces) {
        const WeaponDescription* model = ResourceManager::instance()->getWeapon(name);
        if (!model) {
            ::zlog::fatal(file, line, message + DataNumber::named(name));
        }
        into.push_back(std::make_unique<WeaponDescription>(*model));
    }
}

}  // namespace

void AbstractPart::setWeapons(const std::string& names)
{
    copyDescriptions(names, mWeapons, "Can not find weapon name ", __FILE__, __LINE__);
}

void AbstractPart::setWeaponsEx(const std::string& names)
{
    copyDescriptions(names, mBurstWeapons, "Can not find weaponEX name ", __FILE__, __LINE__);
}

void AbstractPart::fireRequest(WeaponDescription& description)
{
    ShotRequest request;
    // Only borrowed: fireBursts passes a temporary description that is gone soon after the call.
    request.mDescription = &description;
    request.mRotate = mRotateWeapon;
    request.mX = screenX();
    request.mY = screenY();
    request.mAngle = 0.0f;
    request.mOffsetX = mHotSpotX;
    request.mOffsetY = mHotSpotY;
    // Parts may fire while the level walks its lists.
    LevelWorld* world = LevelWorld::instance();
    for (AbstractWeapon* shot : WeaponCreator::createEnemyShots(request)) {
        world->addPendingEnemyShot(shot);
    }
}

// A part wholly above the screen holds its fire; one partly above or already below it may still
// shoot.
bool AbstractPart::readyToFire() const
{
    return mMayFire && mVisible && mZone != Above;
}

// While the part is not ready its timers stand still, so waiting off screen saves up no shots.
// Each ordinary weapon fires at most once per call.
void AbstractPart::fire(float dt, WeaponList& shots)
{
    if (!readyToFire()) {
        return;
    }
    for (const auto& weapon : mWeapons) {
        if (weapon->mTimer >= weapon->mShotDelay) {
            // The excess is kept: shots stay one interval apart on average.
            weapon->mTimer -= weapon->mShotDelay;
            fireRequest(*weapon);
        } else {
            weapon->mTimer += dt;
        }
    }
    fireBursts(dt, shots);
}

// Runs the burst weapons as a sequence: one that is still waiting, for its own delay or for a
// barrel's, ends the loop and holds back those after it. When all barrels of all weapons have
// fired, everything is wound back and the cycle starts again.
void AbstractPart::fireBursts(float dt, WeaponList& shots)
{
    for (const auto& weapon : mBurstWeapons) {
        if (weapon->mTimer < weapon->mShotDelay) {
            weapon->mTimer += dt;
            break;
        }
        // The burst is held and not lost: its barrels keep their state, so the cycle cannot finish
        // without them.
        if (screenY() < 0.0f) {
            continue;
        }
        std::vector<Barrel>* barrels = centreBarrels(*weapon);
        std::unique_ptr<WeaponDescription> now;
        if (barrels) {
            for (std::size_t index = 0; index < barrels->size(); ++index) {
                Barrel& barrel = (*barrels)[index];
                // A barrel's clock runs only once the ones before it fired.
                if (barrel.mDelay > barrel.mTimer) {
                    // With barrel delays 0, 0.2 and 0.2 the first goes at once, the second about
                    // 0.2 later and the third about 0.2 after that. A barrel with no delay goes in
                    // the same frame as the one before it.
                    barrel.mTimer += dt;
                    break;
                }
                if (barrel.mFired) {
                    continue;
                }
                barrel.mFired = true;
                // Copied only when a barrel really fires. The copy keeps the weapon's settings but
                // carries just this frame's barrels, so those fired earlier are not shot again.
                if (!now) {
                    now = std::make_unique<WeaponDescription>(*weapon);
                    now->mBarrels.clear();
                }
                now->mBarrels[kCentre].push_back(barrel);
                onBurstBarrel(barrel, index);
            }
        }
        if (now) {
            fireRequest(*now);
            // A weapon that has just fired does not end the loop, even with barrels left; the next
            // weapon gets its turn in the same frame.
            continue;
        }
        if (!allBarrelsFired(*weapon)) {
            break;
        }
    }
    const bool cycleDone = std::all_of(mBurstWeapons.begin(), mBurstWeapons.end(),
                                       [](const auto& weapon) { return allBarrelsFired(*weapon); });
    // all_of is true for an empty list, so without the second test a part with no burst weapons
    // would report a finished cycle on each call.
    if (!cycleDone || mBurstWeapons.empty()) {
        return;
    }
    onBurstCycleDone();
    for (const auto& weapon : mBurstWeapons) {
        // Starts again from 0 and drops any excess, unlike the ordinary weapons in fire.
        weapon->mTimer = 0.0f;
        if (std::vector<Barrel>* barrels = centreBarrels(*weapon)) {
            for (Barrel& barrel : *barrels) {
                barrel.mTimer = 0.0f;
                barrel.mFired = false;
            }
        }
    }
}

// Shapes are kept relative to the part, so the point is moved into that frame first: origin 100,
// offset 20 and px 130 give 10. mX and mY are not added here, so a caller has to include them in
// the offset. A part without shapes contains nothing.
bool AbstractPart::containsPoint(float px, float py, float offsetX, float offsetY) const
{
    const float x = px - (mOriginX + offsetX);
    const float y = py - (mOriginY + offsetY);
    return std::any_of(mShapes.begin(), mShapes.end(),
                       [x, y](const CollisionShape& shape) { return shape.containsPoint(x, y); });
}

bool AbstractPart::isHitByCircle(const AbstractWeapon& shot) const
{
    if (shot.mKind == AbstractWeapon::kBlackHole) {
        return false;
    }
    const float dx = shot.mX - screenX();
    const float dy = shot.mY - screenY();
    // Squares are compared to spare the root. The test is strict, so a shot exactly at the radius
    // misses, and a radius of 0 is never hit.
    return mRadius * mRadius > dx * dx + dy * dy;
}

PathPoint AbstractPart::getCenter() const
{
    PathPoint centre;
    centre.x = screenX();
    centre.y = screenY();
    // Without a hot spot the position is the top-left corner and half the size is added. Otherwise
    // the position already counts as the centre.
    if (mHotSpotX < 0.001f && mHotSpotY < 0.001f) {
        centre.x += mWidth / 2.0f;
        centre.y += mHeight / 2.0f;
    }
    return centre;
}

void AbstractPart::setExplosionPoints(std::vector<ExplosionPoint> points)
{
    mExplosionPoints = std::move(points);
}

std::vector<ExplosionPoint> AbstractPart::getExplosionPoints() const
{
    return mExplosionPoints;
}

void AbstractPart::addEffect(std::unique_ptr<Shield> effect)
{
    mEffects.push_back(std::move(effect));
}

void AbstractPart::addView(std::unique_ptr<ViewPart> view)
{
    mViews.push_back(std::move(view));
}

void AbstractPart::recoverTint(float dt)
{
    if (mTint < 255.0f) {
        mTint = std::min(255.0f, mTint + kTintRecovery * dt);
    }
}

DWORD AbstractPart::tintColor(DWORD alpha) const
{
    // Clamped as a signed number before the cast, since a negative tint would wrap to a huge
    // DWORD. Tint 255 leaves the image its own colours, 100 gives (255, 100, 100) and 0 pure red.
    const DWORD level = static_cast<DWORD>(std::clamp(static_cast<int>(mTint), 0, 255));
    return ARGB(alpha, 255, level, level);
}

void AbstractPart::drawImage(hgeSprite* image, float scale)
{
    if (image) {
        // The radians are worked out from mAngle at each draw, so mAngleRad plays no part here.
        image->RenderEx(screenX(), screenY(), Utils::toRadians(mAngle), scale);
    }
}

// The part forms of the geometry and path helpers.

Utils::HitBox Utils::getObjectRect(const AbstractPart& part)
{
    return getObjectRect(part, part.mOriginX, part.mOriginY, part.mHotSpotX, part.mHotSpotY);
}

// Passes the addresses of the part's origin, not its values. The part must not be null.
FollowedByPoints::FollowedByPoints(std::vector<PathPoint> points, AbstractPart* part)
    : FollowedByPoints(std::move(points), part, &part->mOriginX, &part->mOriginY)
{
}

/*
 * Runs a ground installation built from parts, decorations, animations, fires and delayed
 * explosion zones. The update path moves it and steps these pieces, the process path settles
 * broken parts and the ship's contact with fly zones, and the render path draws the layers in the
 * order a rule gives. A broken part may explode, leave a wreck and fires, and either arm an
 * explosion zone or raise its action at once; an armed zone counts down in later updates. What
 * differs between installations is read from three rule objects. Offsets are measured from the
 * platform's top-left corner, with y growing down the screen.
 */
#include "platform/abstractplatform.h"

#include "enemy/fire.h"
#include "enemy/part/abstractpart.h"
#include "helper/datanumber.h"
#include "entity/entity.h"
#include "explosion/explosion.h"
#include "helper/explosioncreator.h"
#include "helper/property.h"
#include "helper/utilsgeometry.h"
#include "hge/hgeanim.h"
#include "hge/hgerect.h"
#include "hge/hgesprite.h"
#include "level/user.h"
#include "levelworld.h"
#include "log.h"
#include "resourcemanager.h"
#include "game.h"
#include "bonus/bonus.h"
#include "cursor.h"
#include "modifier/rotationmodifier.h"
#include "weapon/abstractweapon.h"
#include "weapon/shield.h"

#include <algorithm>
#include <cmath>

namespace {

// The farthest a part may be from the ship's centre for findNearestTarget(); exactly this distance
// is already too far.
constexpr float kTargetRange = 2000.0f;
// Degrees per second of a turning wreck.
constexpr float kWreckTurnSpeed = 40.0f;
// A part turned less than this (degrees) keeps its explosion points as
// offsets.
constexpr float kUnturned = 0.00001f;

// Parts fire into the level's pending shots; the list is only handed along.
WeaponList& noShots()
{
    // Shared by every platform whose mShots is null, because fire() has to be given some list.
    static WeaponList shots;
    return shots;
}

}  // namespace

AbstractPlatform::AbstractPlatform()
{
    // Movement reads only the radians, so both angles must change together. At 90 degrees the
    // cosine is 0 and the sine 1, which heads straight down the screen.
    mAngle = 90.0f;
    mAngleRad = Utils::toRadians(mAngle);
}

AbstractPlatform::~AbstractPlatform() = default;

void AbstractPlatform::update(float dt)
{
    // The head test is repeated on every update. While a head part is left, unarmed zones wait;
    // once the last one has left the list, every remaining zone counts down, armed or not.
    updateWith(dt, hasHeadPart());
}

// A null argument leaves that rule as it was, so one rule can be changed alone. Only the pointers
// are kept, so the rule objects have to outlive the platform.
void AbstractPlatform::setRules(const PlatformHitRule* hit, const PlatformProcessRule* process,
                                const PlatformRenderRule* render)
{
    if (hit)
        mHitRule = hit;
    if (process)
        mProcessRule = process;
    if (render)
        mRenderRule = render;
}

void AbstractPlatform::updateWith(float dt, bool waitForHeads, float margin)
{
    // Moving comes first, so that the pieces are placed by this step's position and not by the
    // last one's.
    moveBySpeed(dt);
    updateInPlace(dt, waitForHeads, margin);
}

void AbstractPlatform::moveBySpeed(float dt)
{
    // Speed is distance per second along the heading: at 90 degrees, with speed 50 and a dt of
    // 0.1, mY grows by 5 and mX practically stays.
    mX += std::cos(mAngleRad) * dt * mSpeed;
    mY += std::sin(mAngleRad) * dt * mSpeed;
}

void AbstractPlatform::updateInPlace(float dt, bool waitForHeads, float margin)
{
    // Far above the screen everything sleeps, the zone countdowns and the screen state included.
    // With a height of 200 and a margin of 100 this lasts while mY is below -300.
    if (mY < -(mHeight + margin))
        return;

    mPlatformModifiers.updateModifiers(dt);
    for (PlatformDecoration& decoration : mDecorations) {
        if (decoration.mEntity) {
            decoration.mEntity->mOffsetX = mX;
            decoration.mEntity->mOffsetY = mY;
            decoration.mEntity->update(dt);
        }
    }
    WeaponList& shots = mShots ? *mShots : noShots();
    for (const auto& record : mParts) {
        AbstractPart& part = *record->mPart;
        if (part.mVisible) {
            // Firing comes before the part's own update, and a hidden part does neither.
            part.fire(dt, shots);
            part.update(dt);
        }
    }
    updateExplosionZones(dt, waitForHeads);
    for (const auto& animation : mAnimations)
        animation->mEntity->update(dt);
    for (const auto& fire : mEffects) {
        fire->mX = mX;
        fire->mY = mY;
        fire->update(dt);
    }
    // Worked out last, from the position with which this step ends.
    updateScreenState();
}

void AbstractPlatform::updateExplosionZones(float dt, bool waitForHeads)
{
    for (auto zone = mExplosionZones.begin(); zone != mExplosionZones.end();) {
        // An unarmed zone is passed over without counting; raisePartAction() arms it when a part
        // with the same action name breaks.
        if (waitForHeads && !zone->mArmed) {
            ++zone;
            continue;
        }
        // The test comes before the addition, so a zone explodes on the update after its countdown
        // is full. From 0, with a delay of 1.0 and a dt of 0.5, two updates count and the third
        // explodes; a delay of 0 explodes at once.
        if (zone->mCountdown < zone->mDelay) {
            zone->mCountdown += dt;
            ++zone;
            continue;
        }
        explodeZone(*zone);
        // The zone leaves before the script hears of it, so that the script
        // may change the zone list.
        std::string action = std::move(zone->mAction);
        zone = mExplosionZones.erase(zone);
        // When the rule keeps the zone silent, its action name has served only to match it with a
        // part.
        if (!mProcessRule->zoneRaisesOwnAction)
            action.clear();
        if (!action.empty())
            onAction(action);
    }
}

void AbstractPlatform::render()
{
    renderWith(kFarAboveMargin);
}

void AbstractPlatform::renderWith(float margin)
{
    const PlatformRenderRule& rule = *mRenderRule;
    if ((rule.testVisible && !mVisible) || mY < -(mHeight + margin))
        return;
    // The order is read up to its End mark, so a rule with few layers stops early, and a layer it
    // does not name is not drawn.
    for (const PlatformRenderRule::Layer layer : rule.order) {
        if (layer == PlatformRenderRule::Layer::End)
            break;
        renderLayer(layer);
    }
}

void AbstractPlatform::renderLayer(PlatformRenderRule::Layer layer)
{
    using Layer = PlatformRenderRule::Layer;
    switch (layer) {
    case Layer::Sprite:
        if (mSprite)
            mSprite->Render(mX, mY);
        break;
    case Layer::Decorations:
        for (const PlatformDecoration& decoration : mDecorations) {
            // An entity takes precedence over a sprite. It got its offset in updateInPlace(), so
            // only the plain sprite is placed here.
            if (decoration.mEntity)
                decoration.mEntity->render();
            else if (decoration.mSprite)
                decoration.mSprite->Render(mX + decoration.mX, mY + decoration.mY);
        }
        break;
    case Layer::Animations:
        for (const auto& animation : mAnimations) {
            // Animations are stepped without being placed, so their offset has to be set before
            // each drawing.
            animation->mEntity->mOffsetX = mX + animation->mX;
            animation->mEntity->mOffsetY = mY + animation->mY;
            animation->mEntity->render();
        }
        break;
    case Layer::Effects:
        for (const auto& fire : mEffects)
            fire->render();
        break;
    case Layer::Parts:
        for (const auto& record : mParts) {
            if (record->mPart->mVisible)
                record->mPart->render();
        }
        break;
    case Layer::Own:
        renderOwnLayer();
        break;
    case Layer::End:
        break;
    }
}

void AbstractPlatform::process()
{
    const PlatformProcessRule& rule = *mProcessRule;
    mPlatformModifiers.processModifiers();
    if (rule.processDecorations) {
        for (PlatformDecoration& decoration : mDecorations) {
            if (decoration.mEntity)
                decoration.mEntity->process();
        }
    }
    if (rule.processAnimations) {
        for (const auto& animation : mAnimations)
            animation->mEntity->process();
    }

    for (auto it = mParts.begin(); it != mParts.end();) {
        AbstractPart& part = *(*it)->mPart;
        // Set before the visibility test, so that a hidden part has a current origin when it is
        // shown.
        part.mOriginX = mX;
        part.mOriginY = mY;
        // A hidden part waits, even broken, until it is shown.
        if (!part.mVisible && !rule.processHiddenParts) {
            ++it;
            continue;
        }
        part.process();
        // Checked before the destroyed test, so a part that breaks in this step can still kill the
        // ship.
        checkFlyZones(**it);
        if (!part.mDestroyed) {
            ++it;
            continue;
        }
        // Spare restores full health and the part fights on. Keep lets the part explode but leaves
        // it in the list. Otherwise the part leaves the list and its record dies at the end of
        // this pass.
        const PartFate fate = fateOfDestroyed(**it);
        if (fate == PartFate::Spare) {
            part.mHealth = part.mFullHealth;
            part.mDestroyed = false;
            ++it;
            continue;
        }
        if (fate == PartFate::Keep) {
            (*it)->mBroken = true;
            // The record is marked broken before this call, so a listener that hears of the part
            // already finds the mark.
            destroyPart(**it);
            ++it;
            continue;
        }
        // Out of the list first: the script that hears of it may look for
        // parts.
        std::unique_ptr<PlatformPartRecord> record = std::move(*it);
        it = mParts.erase(it);
        ++mPartRemovals;
        destroyPart(*record);
    }

    for (auto fire = mEffects.begin(); fire != mEffects.end();) {
        (*fire)->apply();
        if ((*fire)->isFinished())
            fire = mEffects.erase(fire);
        else
            ++fire;
    }
}

// Kills the ship when it touches one of the part's zones. Zones that stand upright are compared as
// rectangles with the ship's box; for spinning parts the ship's outline is tested instead.
void AbstractPlatform::checkFlyZones(const PlatformPartRecord& record)
{
    if (!mUser || record.mFlyZones.empty())
        return;
    // The lookup by name runs once; later calls read through the same references, so the two
    // values have to stay where they are stored.
    static const float& shipWidth = Property::getFloatRef("user-width");
    static const float& shipHeight = Property::getFloatRef("user-height");
    const PlatformProcessRule& rule = *mProcessRule;
    const bool fromCursor = rule.shipFrom == PlatformProcessRule::ShipFrom::Cursor;
    const float shipX = fromCursor ? Cursor::instance()->mX : mUser->mX;
    const float shipY = fromCursor ? Cursor::instance()->mY : mUser->mY;
    if (rule.squarePreTest) {
        // A cheap test that skips all zones while the ship is elsewhere. For a platform at 0, 0
        // with width 100 and height 60 the side is 100, and the box reaches 100 across and 30 + 50
        // = 80 down.
        const float side = std::max(mWidth, mHeight);
        const hgeRect square(mX, mY, mX + side, mY + mHeight / 2.0f + side / 2.0f);
        if (!square.Intersect(&mUser->mBoundingRect))
            return;
    }
    if (rule.everyPartSpins || (rule.spinningPart && record.mPart->mName == rule.spinningPart)) {
        checkSpinningZones(record, shipX, shipY);
        return;
    }
    const float shipCentreX = shipX + shipWidth / 2.0f;
    const float shipCentreY = shipY + shipHeight / 2.0f;
    const float originX = rule.zonesFollowPart ? record.mPart->mX : mX;
    const float originY = rule.zonesFollowPart ? mY + record.mPart->mY : mY;
    for (const FlyZone& zone : record.mFlyZones) {
        const float zoneCentreX = originX + zone.mX + zone.mWidth / 2.0f;
        const float zoneCentreY = originY + zone.mY + zone.mHeight / 2.0f;
        // Two boxes overlap when their centres are closer than half the sum of their sizes on both
        // axes. A zone 40 wide and a ship 60 wide overlap below a distance of 50; at exactly 50
        // they only touch, which does not count.
        const bool overlap = std::fabs(zoneCentreX - shipCentreX) < (zone.mWidth + shipWidth) / 2.0f &&
                             std::fabs(zoneCentreY - shipCentreY) < (zone.mHeight + shipHeight) / 2.0f;
        if (!overlap || shipSparedByZones())
            continue;
        // Asked only after a real overlap, because shieldMeetsZone() may also break a part.
        if (rule.shieldedZone && zone.mId == rule.shieldedZone && shieldMeetsZone())
            continue;
        // The loop goes on to the other zones after a hit, so the state is tested each time to
        // avoid killing a ship that is already dying.
        if (mUser->mDeathState == User::kAlive)
            mUser->die(-1.0f, -1.0f);
    }
}

// Turns the ship's outline points back by the part's angle instead of turning the zones, which can
// then be compared as upright rectangles. One point inside one zone is enough, and here a point on
// the edge counts as inside.
void AbstractPlatform::checkSpinningZones(const PlatformPartRecord& record, float shipX, float shipY)
{
    if (mUser->mDeathState != User::kAlive || shipSparedByZones())
        return;
    const AbstractPart& part = *record.mPart;
    const PathPoint about{part.screenX(), part.screenY()};
    for (const FlyZone& zone : record.mFlyZones) {
        const float left = mX + zone.mX;
        const float top = mY + zone.mY;
        for (const User::OutlinePoint& outline : mUser->mOutline) {
            const PathPoint p = Utils::rotatePoint(PathPoint{shipX + outline.x, shipY + outline.y}, about, -part.mAngle);
            if (p.x >= left && p.x <= left + zone.mWidth && p.y >= top && p.y <= top + zone.mHeight) {
                mUser->die(-1.0f, -1.0f);
                return;
            }
        }
    }
}

bool AbstractPlatform::shipSparedByZones()
{
    switch (mProcessRule->protection) {
    case PlatformProcessRule::Protection::Virtual:
        return isUserProtected();
    case PlatformProcessRule::Protection::GodOnly:
        return LevelWorld::instance()->mGodMode;
    case PlatformProcessRule::Protection::None:
        return false;
    }
    return false;
}

// True when the shield saves the ship from the zone. The invisible shield does so without effect
// on the part, the gold one may break a part as well, and under another shield the ship dies.
bool AbstractPlatform::shieldMeetsZone()
{
    if (!mUser->mSpecialShield)
        return false;
    const std::string& shield = mUser->mSpecialShield->mName;
    if (shield == "shield-invisible")
        return true;
    if (shield != "shield-gold")
        return false;
    // The gold shield rams through: the part goes in its next process step.
    if (mProcessRule->shieldBreaksPart) {
        // The part may already be gone; the ship is saved all the same.
        if (AbstractPart* part = findPart(mProcessRule->shieldBreaksPart)) {
            part->mHealth = -5.0f;
            part->mTint = 0.0f;
        }
    }
    return true;
}

void AbstractPlatform::explode(const std::string& name, HTEXTURE texture, ExplosionPointList points)
{
    explode(name, texture, std::move(points), mX, mY);
}

void AbstractPlatform::explode(const std::string& name, HTEXTURE texture, ExplosionPointList points, float x, float y)
{
    ExplosionRequest request;
    request.x = x;
    request.y = y;
    request.name = name;
    request.texture = texture;
    request.points = std::move(points);
    request.origin = origin();
    ExplosionList explosions = ExplosionCreator::create(request);
    if (mExplosions) {
        // Splicing hands the explosions over to the level's list and leaves the local one empty.
        mExplosions->splice(mExplosions->end(), explosions);
        return;
    }
    // Without a list to take them nobody would own the new explosions, so they are deleted here.
    for (Explosion* explosion : explosions)
        delete explosion;
}

// Wreck, fires and bonus depend on an explosion name. A part without one leaves none of them, yet
// its action is still raised and afterPartDestroyed() still runs, with exploded false.
void AbstractPlatform::destroyPart(PlatformPartRecord& record)
{
    AbstractPart& part = *record.mPart;
    const bool exploded = !part.mExplosionName.empty();
    if (exploded) {
        // A copy, since the points may be turned below while the bonus reads the part's own
        // offsets further on.
        ExplosionPointList points = part.getExplosionPoints();
        // A part that is itself turned gets its points turned about its own position; otherwise
        // turnExplosionPoints turns them about the platform's centre.
        const bool turnedPart = mProcessRule->turnPointsAboutPart && std::fabs(part.mAngle) > kUnturned;
        if (mProcessRule->turnExplosionPoints || turnedPart) {
            // Offsets from the top-left corner, turned with the part about
            // the centre (or its own hot spot) into screen positions.
            const PathPoint about = turnedPart ? PathPoint{part.screenX(), part.screenY()} : centre();
            for (ExplosionPoint& point : points) {
                const PathPoint turned = Utils::rotatePoint(PathPoint{mX + point.x, mY + point.y}, about, part.mAngle);
                point = ExplosionPoint{turned.x, turned.y, -2.0f};
            }
        }
        const HTEXTURE debris = mProcessRule->debrisSprite
                                    ? ResourceManager::instance()->getSprite(mProcessRule->debrisSprite)->GetTexture()
                                    : part.getTexture();
        explode(part.mExplosionName, debris, std::move(points));
        if (!record.mAfterTexture.empty())
            leaveWreck(record);
        for (auto& fire : record.mFires)
            mEffects.push_back(std::move(fire));
        // The entries were moved from and are now empty. The record of a kept part lives on, so
        // they must not stay in it.
        record.mFires.clear();
        // Without explosion points the bonus falls where the part stood.
        if (record.mBonus && mBonuses) {
            float x = part.screenX();
            float y = part.screenY();
            if (!part.explosionPoints().empty()) {
                x = mX + part.explosionPoints().front().x;
                y = mY + part.explosionPoints().front().y;
            }
            mBonuses->push_back(Bonus::create(*record.mBonus, x, y));
        }
    }
    LOG_INFO(mType << " part destroyed: " << part.mName);
    // Raised after the wreck, the fires and the bonus are in place, so a script that answers finds
    // them there.
    raisePartAction(record);
    afterPartDestroyed(record, exploded);
}

// The wreck becomes a decoration of the platform, so it moves along and is drawn with the
// Decorations layer.
void AbstractPlatform::leaveWreck(const PlatformPartRecord& record)
{
    using Wreck = PlatformProcessRule::Wreck;
    ResourceManager* resources = ResourceManager::instance();
    PlatformDecoration decoration;
    decoration.mX = record.mAfterX;
    decoration.mY = record.mAfterY;
    switch (mProcessRule->wreck) {
    case Wreck::Sprite:
        decoration.mSprite = resources->getSprite(record.mAfterTexture, false, true);
        decoration.mSprite->SetHotSpot(record.mAfterHotSpotX, record.mAfterHotSpotY);
        break;
    case Wreck::SpriteAsItIs:
        decoration.mSprite = resources->getSprite(record.mAfterTexture, false, true);
        break;
    case Wreck::SpriteOneOrTwo:
        // The record gives only the base of the name: from "wreck" this picks "wreck1" or "wreck2"
        // at random.
        decoration.mSprite =
            resources->getSprite(record.mAfterTexture + (mHge->Random_Int(1, 2) == 1 ? "1" : "2"), false, true);
        break;
    case Wreck::TurningEntity: {
        const AbstractPart& part = *record.mPart;
        auto wreck = std::make_unique<Entity>();
        wreck->setSprite(resources->getSprite(record.mAfterTexture, true, true));
        wreck->getSprite()->SetHotSpot(record.mAfterHotSpotX, record.mAfterHotSpotY);
        wreck->mAngle = Utils::normalizeAngle(part.mAngle);
        wreck->mAngleRad = Utils::toRadians(wreck->mAngle);
        wreck->setPosition(part.mX, part.mY);
        // The entity keeps the part's place as its position and the platform's corner as its
        // offset. updateInPlace() renews the offset on each step; these values serve until then.
        wreck->mOffsetX = mX;
        wreck->mOffsetY = mY;
        // The modifier points back at its entity. Moving the unique_ptr below does not move the
        // entity itself, so that pointer stays valid.
        wreck->addModifier(new RotationModifier(wreck.get(), kWreckTurnSpeed, -1.0f, 1));
        decoration.mEntity = std::move(wreck);
        break;
    }
    }
    mDecorations.push_back(std::move(decoration));
}

// Decides whether the action waits for an explosion zone. RaiseAtOnce ignores the zones, FirstZone
// arms the first zone with the same action name, and otherwise all such zones are armed. If no
// zone was armed, the listener hears the action now; if one was, the action is left to the zone.
void AbstractPlatform::raisePartAction(PlatformPartRecord& record)
{
    if (record.mAction.empty())
        return;
    using Arming = PlatformProcessRule::Arming;
    const Arming arming = mProcessRule->arming;
    bool armed = false;
    if (arming != Arming::RaiseAtOnce) {
        for (ExplosionZoneRecord& zone : mExplosionZones) {
            if (zone.mAction == record.mAction) {
                zone.mArmed = true;
                armed = true;
                if (arming == Arming::FirstZone)
                    break;
            }
        }
    }
    if (!armed && record.mActionListener)
        record.mActionListener->onAction(record.mAction);
}

void AbstractPlatform::explodeZone(ExplosionZoneRecord& zone)
{
    const PlatformProcessRule& rule = *mProcessRule;
    hgeSprite* sprite = ResourceManager::instance()->getSprite(zone.mTexture, false, true);
    // For the rule's one special texture the explosion starts from 0, 0 instead of the platform's
    // corner, so its point is a position on the screen and not an offset.
    const bool onScreen = rule.screenPointTexture && zone.mTexture == rule.screenPointTexture;
    explode(zone.mExplosionName, sprite->GetTexture(), {ExplosionPoint{zone.mExplosionX, zone.mExplosionY, 0.0f}},
            onScreen ? 0.0f : mX, onScreen ? 0.0f : mY);
    if (rule.zoneLeavesTexture) {
        PlatformDecoration decoration;
        decoration.mSprite = sprite;
        decoration.mX = zone.mTextureX;
        decoration.mY = zone.mTextureY;
        mDecorations.push_back(std::move(decoration));
    }
    // These actions have listeners of their own and are raised here, before the zone's own action,
    // which updateExplosionZones() raises after removing the zone.
    for (const auto& [name, listener] : zone.mZoneActions) {
        if (listener)
            listener->onAction(name);
    }
    for (auto& fire : zone.mFires)
        mEffects.push_back(std::move(fire));
    zone.mFires.clear();
}

int AbstractPlatform::screenStateByTop() const
{
    // With a height of 100 and a screen 600 high, mY -150 is Above, -100 to just under 0 is
    // Entering, 0 to 600 is OnScreen, and beyond that the platform is Gone.
    if (mY + mHeight < 0.0f)
        return Above;
    if (mY < 0.0f)
        return Entering;
    if (mY <= Game::instance()->mHeight)
        return OnScreen;
    return Gone;
}

void AbstractPlatform::applySideLimits()
{
    // A right edge at exactly 0 is already out, while a left edge at exactly the screen width is
    // not.
    if (mX + mWidth <= 0.0f || mX > Game::instance()->mWidth)
        mScreenState = Gone;
}

void AbstractPlatform::updateScreenState()
{
    mScreenState = screenStateByTop();
    // Has to follow the vertical test, because leaving by the side overrides its result.
    applySideLimits();
}

// The invisible shield does not count here; only shieldMeetsZone() lets it save the ship.
bool AbstractPlatform::isUserProtected()
{
    if (LevelWorld::instance()->mGodMode || Property::getInt("invisible-mode") != 0)
        return true;
    return mUser && mUser->mSpecialShield && mUser->mSpecialShield->mName == "shield-gold";
}

bool AbstractPlatform::isShootableTarget(const AbstractPart& part)
{
    return part.mVisible && !part.mDestroyed && !part.getShapes().empty() && part.mCanDamage && !part.mShielded &&
           part.mZone == AbstractPart::OnScreen;
}

// Returns the shootable part closest to the ship's centre and writes that part's centre into the
// two floats of point. When nothing is in range it returns null and leaves point untouched, so the
// caller tests the result first.
AbstractPart* AbstractPlatform::findNearestTarget(float* point)
{
    float aimX = 0.0f;
    float aimY = 0.0f;
    User::getCenter(aimX, aimY);
    float best = kTargetRange;
    AbstractPart* nearest = nullptr;
    for (const auto& record : mParts) {
        AbstractPart* part = record->mPart.get();
        if (!isShootableTarget(*part))
            continue;
        const PathPoint centre = part->getCenter();
        const float d = Utils::distance(centre.x, centre.y, aimX, aimY);
        // Strictly closer wins, so of two parts at the same distance the earlier in the list is
        // kept.
        if (d < best) {
            best = d;
            nearest = part;
            point[0] = centre.x;
            point[1] = centre.y;
        }
    }
    return nearest;
}

void AbstractPlatform::setSprite(hgeSprite* sprite)
{
    mSprite = sprite;
    if (!sprite) {
        mWidth = 0.0f;
        mHeight = 0.0f;
        return;
    }
    // The size is that of the whole texture, and true asks HGE for the image's own size, not the
    // possibly larger one in video memory. The screen state and the sleep limit are worked out
    // from it.
    mWidth = static_cast<float>(mHge->Texture_GetWidth(sprite->GetTexture(), true));
    mHeight = static_cast<float>(mHge->Texture_GetHeight(sprite->GetTexture(), true));
}

std::string AbstractPlatform::getProperty(const std::string& name, bool mustExist) const
{
    const auto found = mProperties.find(name);
    if (found != mProperties.end())
        return found->second;
    if (mustExist)
        LOG_FATAL("property not found in platform " << name << " (" << mFileName << ")");
    return std::string();
}

float AbstractPlatform::numberProperty(const std::string& name) const
{
    // Kept as a named local, so that the scope is still open while textAny() reads the number.
    const DataNumber::FileScope numbersOf(mFileName);
    return DataNumber::textAny(getProperty(name, true), "property \"" + name + "\"");
}

void AbstractPlatform::mergeProperties(const std::map<std::string, std::string>& properties)
{
    // Names that are already present keep their value: a speed of 50 stays 50 even when the merged
    // map says 80.
    mProperties.insert(properties.begin(), properties.end());
}

// The record still owns the part. The pointer dies when process() removes the part, so look it up
// again rather than store it.
AbstractPart* AbstractPlatform::findPart(const std::string& name) const
{
    PlatformPartRecord* record = findPartRecord(name);
    return record ? record->mPart.get() : nullptr;
}

PlatformPartRecord* AbstractPlatform::findPartRecord(const std::string& name) const
{
    for (const auto& record : mParts) {
        if (record->mPart->mName == name)
            return record.get();
    }
    return nullptr;
}

PlatformAnimation* AbstractPlatform::findAnimation(const std::string& name) const
{
    for (const auto& animation : mAnimations) {
        if (animation->mName == name)
            return animation.get();
    }
    return nullptr;
}

// The caller becomes the owner, and the platform no longer steps or draws the animation. Null
// means that no animation has the name.
std::unique_ptr<PlatformAnimation> AbstractPlatform::takeAnimation(const std::string& name)
{
    for (auto it = mAnimations.begin(); it != mAnimations.end(); ++it) {
        if ((*it)->mName == name) {
            std::unique_ptr<PlatformAnimation> taken = std::move(*it);
            mAnimations.erase(it);
            return taken;
        }
    }
    return nullptr;
}

void AbstractPlatform::removeFlyZone(const std::string& id)
{
    for (const auto& record : mParts) {
        auto& zones = record->mFlyZones;
        for (auto zone = zones.begin(); zone != zones.end(); ++zone) {
            if (zone->mId == id) {
                zones.erase(zone);
                // The iterator is no longer valid after erase(), so the search of this part ends;
                // at most one zone per part goes.
                break;
            }
        }
    }
}

void AbstractPlatform::addShotsToLevel(WeaponList shots)
{
    LevelWorld* world = LevelWorld::instance();
    // Only the pointers are passed on, in list order; the local list then goes away without
    // deleting the shots.
    for (AbstractWeapon* shot : shots)
        world->addPendingEnemyShot(shot);
}

bool AbstractPlatform::hasHeadPart() const
{
    for (const auto& record : mParts) {
        if (record->mPart->mHead)
            return true;
    }
    return false;
}

void AbstractPlatform::addPartEffect(AbstractPart* part, std::unique_ptr<Shield> effect)
{
    part->addEffect(std::move(effect));
}

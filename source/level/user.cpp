/*
 * Steers, banks and draws the player's ship and what is attached to it. In process the pointer
 * gives the corner, its change since the previous pass picks a turn, and the front turn then
 * decides the engine shifts. update advances time: it clamps the corner again, recentres the
 * shields, drops faded ripples and finished explosions, and reports the loss. render draws the
 * result. mTurns is a queue whose front alone is applied, updated and drawn; with an empty queue
 * the level-flight animation shows instead.
 */
#include "level/user.h"

#include "cursor.h"
#include "entity/entity.h"
#include "helper/enum.h"
#include "helper/stream.h"
#include "hge/hgeanim.h"
#include "hge/hgeparticle.h"
#include "hge/hgesprite.h"
#include "explosion/explosion.h"
#include "level/crack.h"
#include "level/turnappearance.h"
#include "weapon/shield.h"
#include "level/turnbackappearance.h"
#include "level/turnfrontappearance.h"
#include "level/turnleftappearance.h"
#include "level/turnrightappearance.h"
#include "modifier/alphamodifier.h"
#include "modifier/scalemodifier.h"
#include "resourcemanager.h"
#include "game.h"

#include <hge.h>

#include <algorithm>

namespace {

// The order must follow User::AnimationKey, because the constructor uses the index as the key.
constexpr const char* kAnimationNames[User::kAnimationCount] = {
    "user-fly",   "user-left",        "user-left-small", "user-right",     "user-right-small",
    "user-front", "user-front-small", "user-back",       "user-back-small"};

// Engine flames and particles relative to the ship's top-left corner.
constexpr float kEngineLeftX = 44.0f;
constexpr float kEngineRightX = 106.0f;
constexpr float kEngineY = 78.0f;
// The middle of the ship picture, used by the final flight.
constexpr float kOriginX = 75.0f;
constexpr float kOriginY = 56.0f;
// Seconds the dead ship waits after the last overlay fade.
constexpr float kLossDelay = 0.5f;

// Returns a new entity that the caller must own. It starts hidden, and startFlame shows it.
Entity* makeFlame(hgeAnimation* animation, float x, float y)
{
    auto* flame = new Entity();
    animation->SetHotSpot(31.0f, 9.0f);
    animation->Play();
    flame->setAnimation(animation);
    flame->setPosition(x, y);
    flame->mVisible = false;
    return flame;
}

}  // namespace

User::User(AppearanceListener* levelListener)
    : mHullRects{{{64.0f, 26.0f, 21.0f, 63.0f}, {22.0f, 59.0f, 111.0f, 20.0f}}},
      mOutline{{{66, 30, 0}, {75, 27, 0}, {83, 31, 0}, {96, 60, 0}, {129, 60, 0},
                {116, 76, 0}, {75, 86, 0}, {30, 76, 0}, {21, 59, 0}, {52, 60, 0}}},
      mLevelListener(levelListener)
{
    ResourceManager* resources = ResourceManager::instance();
    for (int key = 0; key < kAnimationCount; ++key) {
        hgeAnimation* animation = resources->getAnimation(kAnimationNames[key], false, true);
        // Level flight loops back and forth; a turn plays in and back once.
        animation->SetMode(key == kFly ? HGEANIM_PINGPONG | HGEANIM_LOOP : HGEANIM_PINGPONG);
        mAnimations[static_cast<std::size_t>(key)] = animation;
    }

    mEngineLeft = resources->getParticle("user-engine-left", false, true);
    mEngineRight = resources->getParticle("user-engine-right", false, true);
    mEngineLeft->Fire();
    mEngineRight->Fire();

    clampToScreen();

    hgeAnimation* fly = mAnimations[kFly];
    // Frames lie side by side in one texture row, so the width is divided by their number; max
    // keeps a count of 0 from dividing by zero. The true asks HGE for the picture's original size,
    // not the padded texture size.
    mFrameWidth = mHge->Texture_GetWidth(fly->GetTexture(), true) / std::max(1, fly->GetFrames());
    mFrameHeight = mHge->Texture_GetHeight(fly->GetTexture(), true);
    mShieldRadius = static_cast<float>(mFrameWidth) * 0.5f;

    mCracks = std::make_unique<Crack>();
    mGlow = resources->getSprite("glow-health", false, true);
    mGlow->SetHotSpot(512.0f, 384.0f);
    mFlash.reset(resources->getSprite("timeglow", true, true));
    mFlash->SetHotSpot(512.0f, 384.0f);

    // The flames are optional: a ship without them ignores hyper speed.
    if (hgeAnimation* left = resources->getAnimation("user-engine", true, false)) {
        mLeftFlame.reset(makeFlame(left, 43.0f, 85.0f));
        // The right flame takes its own animation copy, since stopFlame fades each flame through
        // its animation.
        mRightFlame.reset(makeFlame(resources->getAnimation("user-engine", true, false), 105.0f, 85.0f));
    }

    mAutopilotShield = std::make_unique<Entity>();
    mAutopilotShield->setSprite(resources->getSprite("shield-invisible", true, true));
    mAutopilotShield->getSprite()->SetHotSpot(75.0f, 75.0f);
    mAutopilotShield->mVisible = false;
    mAutopilotShield->setPosition(kOriginX, kOriginY);
}

User::~User()
{
    // The list holds raw pointers owned here; update deletes the explosions that finish earlier.
    for (Explosion* explosion : mExplosions)
        delete explosion;
}

void User::getCenter(float& x, float& y)
{
    Cursor::instance()->getUserCenter(x, y);
}

void User::centerOrigin()
{
    // Hot spot and position move by the same amount, so the picture stays put: mX 300 becomes 375
    // while the left edge is still drawn at 300. A second call would move the ship, as the hot
    // spot is set but the position is added to.
    mAnimations[kFly]->SetHotSpot(kOriginX, kOriginY);
    mX += kOriginX;
    mY += kOriginY;
}

void User::clampToScreen()
{
    mLimits.clamp(mShipX, mShipY);
    mBoundingRect.Set(mShipX, mShipY, mShipX + static_cast<float>(mFrameWidth), mShipY + mLimits.userHeight());
}

bool User::hullIntersects(const hgeRect& rect) const
{
    return std::any_of(mHullRects.begin(), mHullRects.end(), [&](const HullRect& hull) {
        // Hull rectangles are relative to the corner. With the ship at (100, 200) the first one
        // covers x 164 to 185 and y 226 to 289.
        const hgeRect placed(mShipX + hull.x, mShipY + hull.y, mShipX + hull.x + hull.width,
                             mShipY + hull.y + hull.height);
        return placed.Intersect(&rect);
    });
}

void User::setArmourFactor(int itemId)
{
    // The factor falls from item to item while the ramming divisor rises; an unlisted id keeps the
    // values set before.
    switch (itemId) {
    case ITEM_ARMOR_01:
        mArmourFactor = 1.0f;
        mRammingDivisor = 1.5f;
        break;
    case ITEM_ARMOR_02:
        mArmourFactor = 0.7f;
        mRammingDivisor = 2.6f;
        break;
    case ITEM_ARMOR_03:
        mArmourFactor = 0.5f;
        mRammingDivisor = 3.5f;
        break;
    default:
        break;
    }
}

// ------------------------------------------------------------------ banking

template <class Turn>
void User::queueTurn(int key, bool continuing)
{
    mTurns.push_back({key, std::make_unique<Turn>(mAnimations[static_cast<std::size_t>(key)], continuing)});
}

bool User::lastTurnIs(int key) const
{
    return !mTurns.empty() && mTurns.back().key == key;
}

void User::removeTurn(int key)
{
    const auto found =
        std::find_if(mTurns.begin(), mTurns.end(), [key](const TurnRecord& record) { return record.key == key; });
    if (found != mTurns.end())
        mTurns.erase(found);
}

void User::chooseHorizontalTurn(float dx)
{
    // Positive dx means the ship went left. On an empty queue dx 2.5 starts the small turn and dx
    // 3 the full one. A queued small turn is swapped for the full one above 2, so a second 2.5
    // upgrades it. Movement the other way is ignored until the queue is empty.
    if (dx >= 1.0f) {
        if (mTurns.empty()) {
            queueTurn<TurnLeftAppearance>(dx < 3.0f ? kLeftSmall : kLeft, false);
        } else if (lastTurnIs(kLeftSmall) && dx > 2.0f) {
            removeTurn(kLeftSmall);
            queueTurn<TurnLeftAppearance>(kLeft, true);
        }
    } else if (dx <= -1.0f) {
        if (mTurns.empty()) {
            queueTurn<TurnRightAppearance>(dx > -3.0f ? kRightSmall : kRight, false);
        } else if (lastTurnIs(kRightSmall) && dx < -2.0f) {
            removeTurn(kRightSmall);
            queueTurn<TurnRightAppearance>(kRight, true);
        }
    }
}

void User::chooseVerticalTurn(float dy)
{
    // Unlike the horizontal case, a first move starts the small turn whatever its size. Since the
    // horizontal choice runs first, a diagonal move with dx 4 and dy 10 on an empty queue banks
    // left, and this call finds the queue occupied.
    if (dy >= 1.0f) {
        if (mTurns.empty()) {
            queueTurn<TurnFrontAppearance>(kFrontSmall, false);
        } else if (lastTurnIs(kFrontSmall) && dy > 2.0f) {
            removeTurn(kFrontSmall);
            queueTurn<TurnFrontAppearance>(kFront, true);
        }
    } else if (dy <= -1.0f) {
        if (mTurns.empty()) {
            queueTurn<TurnBackAppearance>(kBackSmall, false);
        } else if (lastTurnIs(kBackSmall) && dy < -2.0f) {
            removeTurn(kBackSmall);
            queueTurn<TurnBackAppearance>(kBack, true);
        }
    }
}

// ------------------------------------------------------------------- passes

void User::process()
{
    if (!mAutopilot) {
        mHge->Input_GetMousePos(&mShipX, &mShipY);
        clampToScreen();
        setPosition(mShipX, mShipY);
    }

    // A coordinate of exactly 0 counts as not yet known.
    if (mPreviousX == 0.0f)
        mPreviousX = mShipX;
    if (mPreviousY == 0.0f)
        mPreviousY = mShipY;
    // The fill-in above makes the first difference 0; otherwise a first pointer at x 400 would
    // give -400 and start a full right turn.
    chooseHorizontalTurn(mPreviousX - mShipX);
    chooseVerticalTurn(mPreviousY - mShipY);
    mPreviousX = mShipX;
    mPreviousY = mShipY;

    if (!mTurns.empty()) {
        mTurns.front().turn->apply();
        // A finished turn is destroyed by pop_front, so its successor starts in the same pass and
        // the front pointer below is fetched afterwards.
        if (mTurns.front().turn->isFinished()) {
            mTurns.pop_front();
            if (!mTurns.empty())
                mTurns.front().turn->start();
        }
    }

    const TurnAppearance* front = mTurns.empty() ? nullptr : mTurns.front().turn.get();
    const float leftX = front ? static_cast<float>(front->getLeftEngineShiftX()) : 0.0f;
    const float rightX = front ? static_cast<float>(front->getRightEngineShiftX()) : 0.0f;
    const float leftY = front ? static_cast<float>(front->getLeftEngineShiftY()) : 0.0f;
    const float rightY = front ? static_cast<float>(front->getRightEngineShiftY()) : 0.0f;
    // The last argument moves living particles along with the emitter, so the flames stay on the
    // ship.
    mEngineLeft->MoveTo(mShipX + kEngineLeftX + leftX, mShipY + kEngineY + leftY, true);
    mEngineRight->MoveTo(mShipX + kEngineRightX + rightX, mShipY + kEngineY + rightY, true);

    for (Entity* flame : {mLeftFlame.get(), mRightFlame.get()}) {
        if (!flame)
            continue;
        flame->mOffsetX = mShipX;
        flame->mOffsetY = mShipY;
        flame->process();
    }

    for (const auto& ripple : mRipples)
        ripple->process();
    if (mSpecialShield)
        mSpecialShield->process();
    for (Explosion* explosion : mExplosions)
        explosion->apply();
    mCracks->process();
    for (auto it = mOverlayModifiers.begin(); it != mOverlayModifiers.end();) {
        (*it)->apply();
        if ((*it)->isFinished())
            it = mOverlayModifiers.erase(it);
        else
            ++it;
    }
    for (auto it = mEffects.begin(); it != mEffects.end();) {
        (*it)->process();
        const hgeParticleSystem* particles = (*it)->getParticleSystem();
        // A faded shield copy has no particles: it goes once it is invisible.
        const hgeSprite* sprite = (*it)->getSprite();
        // An age below -1 marks a stopped particle system, which stays until its last particle
        // dies. A sprite is spent at alpha 0, the top byte of its colour. An effect with neither
        // is kept.
        const bool spent = particles ? particles->GetAge() < -1.0f && particles->GetParticlesAlive() == 0
                                     : sprite && (sprite->GetColor() >> 24) == 0;
        if (spent)
            it = mEffects.erase(it);
        else
            ++it;
    }
    processModifiers();
    mAutopilotShield->process();
}

void User::update(float dt)
{
    mAutopilotShield->update(dt);
    // On autopilot mX is the ship's middle once centerOrigin has run, so the origin is taken off
    // again: mX 375 gives offset 300, and the shield's own position of 75 brings it back to 375.
    mAutopilotShield->mOffsetX = mX - (mAutopilot ? kOriginX : 0.0f);
    mAutopilotShield->mOffsetY = mY - (mAutopilot ? kOriginY : 0.0f);

    const float frameWidth = static_cast<float>(mFrameWidth);
    mShipX = std::min(mShipX, Game::instance()->mWidth - frameWidth);
    if (mLimits.warDrones()) {
        mShipX = std::min(mShipX, Game::instance()->mWidth - frameWidth - mLimits.offsetRight());
        mShipX = std::max(mShipX, mLimits.offsetLeft());
    }
    mShipY = std::min(mShipY, Game::instance()->mHeight - static_cast<float>(mFrameHeight));
    mCenterX = mShipX + frameWidth / 2.0f;
    mCenterY = mShipY + static_cast<float>(mFrameHeight) / 2.0f;
    clampToScreen();

    mEngineLeft->Update(dt);
    mEngineRight->Update(dt);
    if (mLeftFlame)
        mLeftFlame->update(dt);
    if (mRightFlame)
        mRightFlame->update(dt);
    if (!mTurns.empty())
        mTurns.front().turn->update(dt);

    for (auto it = mRipples.begin(); it != mRipples.end();) {
        (*it)->setPosition(mCenterX, mCenterY);
        (*it)->update(dt);
        if ((*it)->isFaded())
            it = mRipples.erase(it);
        else
            ++it;
    }
    if (mSpecialShield) {
        mSpecialShield->setPosition(mCenterX, mCenterY);
        mSpecialShield->update(dt);
    }
    for (auto it = mExplosions.begin(); it != mExplosions.end();) {
        (*it)->update(dt);
        if ((*it)->isFinished()) {
            // erase would drop just the pointer, so the object is deleted first.
            delete *it;
            it = mExplosions.erase(it);
        } else {
            ++it;
        }
    }
    mCracks->update(dt);
    for (const auto& modifier : mOverlayModifiers)
        modifier->update(dt);

    // The clock runs once process has removed the last overlay fade, and the state changes before
    // the listener is called, so the loss is reported once.
    if (mDeathState == kDying && mOverlayModifiers.empty()) {
        mDeathClock += dt;
        if (mDeathClock >= kLossDelay) {
            mDeathState = kLossReported;
            if (mLevelListener)
                mLevelListener->onAction("mission-lost");
        }
    }

    updateModifiers(dt);
    for (const auto& effect : mEffects) {
        if (effect->mName == "shield")
            effect->setPosition(mCenterX, mCenterY);
        effect->update(dt);
    }
}

void User::render()
{
    // A dying ship loses its picture, engines, flames and ripples, while its special shield,
    // explosions, cracks and effects are still drawn.
    if (mDeathState == kAlive) {
        mEngineLeft->Render();
        mEngineRight->Render();
        if (mLeftFlame)
            mLeftFlame->render();
        if (mRightFlame)
            mRightFlame->render();
        if (mTurns.empty()) {
            hgeAnimation* fly = mAnimations[kFly];
            if (mAutopilot) {
                // Drawn around mX, mY, so the hot spot from centerOrigin decides which point
                // scales in place.
                fly->RenderEx(mX, mY, 0.0f, mScale);
                mAutopilotShield->setScale(mScale);
                mAutopilotShield->render();
            } else {
                fly->Render(mShipX, mShipY);
            }
        } else {
            mTurns.front().turn->render();
        }
        for (const auto& ripple : mRipples)
            ripple->render();
    }

    if (mSpecialShield)
        mSpecialShield->render();
    for (Explosion* explosion : mExplosions)
        explosion->render();
    mCracks->render();

    if (mOverlayModifiers.empty()) {
        // Once the fades end, both flags are cleared, so whatever starts a new fade has to set its
        // flag again.
        mGlowShown = false;
        mFlashShown = false;
    } else {
        if (mGlowShown)
            mGlow->RenderEx(mOverlayX, mOverlayY, 0.0f, 1.0f);
        if (mFlashShown)
            mFlash->RenderEx(mOverlayX, mOverlayY, 0.0f, 1.0f);
    }

    for (const auto& effect : mEffects)
        effect->render();
}

// -------------------------------------------------------------- hyper speed

void User::startFlame(Entity* flame)
{
    flame->mVisible = true;
    flame->addModifier(new ScaleModifier(1, flame, 50.0f, 0.0f, 1.5f));
}

void User::stopFlame(Entity* flame, const std::string& event)
{
    auto* fade = new AlphaModifier(flame->getAnimation(), 200.0f, -1, false);
    // The fade reports under this name to the ship's onAction, which lets the two flames be told
    // apart.
    fade->setId(event);
    fade->setListener(this);
    flame->addModifier(fade);
    flame->addModifier(new ScaleModifier(-1, flame, 1.0f, 0.0f, 1.5f));
}

void User::startHyperEngines()
{
    // The constructor makes both flames or neither, so one test covers the two.
    if (!mLeftFlame)
        return;
    Stream::instance()->playEffect("user-engine-start", false, true);
    startFlame(mLeftFlame.get());
    startFlame(mRightFlame.get());
}

void User::stopHyperEngines()
{
    if (!mLeftFlame)
        return;
    stopFlame(mLeftFlame.get(), "stop-left-giper-engine");
    stopFlame(mRightFlame.get(), "stop-right-giper-engine");
}

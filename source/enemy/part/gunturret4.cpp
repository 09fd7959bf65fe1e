/*
 * Runs a loop of aiming, turning and throwing. The "select-target" timer leads to selectTarget(),
 * update() works off the turn, and fireAtTarget() releases the shot and queues the next timer. A
 * selection that never reached fireAtTarget() would end the loop.
 */
#include "enemy/part/gunturret4.h"

#include "game.h"
#include "helper/stream.h"
#include "helper/utilsgeometry.h"
#include "modifier/timermodifier.h"
#include "weapondescription.h"

#include <cmath>

namespace {

constexpr float kFirstWait = 0.5f;
// Held this long while turning: no shot leaves on the way.
constexpr float kHeld = 1000.0f;
constexpr float kRested = 0.1f;

}  // namespace

GunTurret4::GunTurret4()
{
    setSprite("turret4");
    mHead = true;
    mAngle = 180.0f;
    mTurnSpeed = 20.0f;
    addModifier(new TimerModifier("select-target", this, kFirstWait));
}

void GunTurret4::onAction(const std::string& name)
{
    if (name == "select-target")
        selectTarget();
    else if (name == "fire")
        fireAtTarget();
}

void GunTurret4::selectTarget()
{
    if (!mWeapons.empty())
        mWeapons.front()->mShotDelay = kHeld;
    const float sx = screenX();
    // The bounds cannot cross: at 600 the target lies in 150 to 400, at 400 in 600 to 850.
    const float x = sx > 512.0f ? mHge->Random_Float(150.0f, sx - 200.0f) : mHge->Random_Float(sx + 200.0f, 850.0f);
    const float y = mHge->Random_Float(50.0f, 600.0f);
    mTarget = PathPoint{x, y, 0};
    mRemainingTurn = Utils::angleDifference(mAngle, Utils::angleTo(sx, screenY(), x, y));
    mTurnSign = 1;
    // The turn is stored as size and sign, so -30 becomes 30 with sign -1 and update() needs one
    // comparison for both directions.
    if (mRemainingTurn < 0.0f) {
        mTurnSign = -1;
        mRemainingTurn = -mRemainingTurn;
    }
    // Already facing it: no turn would ever end in a shot.
    if (mRemainingTurn <= kRested)
        fireAtTarget();
}

void GunTurret4::update(float dt)
{
    updateEffects(dt);
    updateCommon(dt);
    if (mRemainingTurn >= kRested) {
        const float step = mTurnSpeed * dt;
        mRemainingTurn -= step;
        mAngle = Utils::normalizeAngle(mAngle + step * static_cast<float>(mTurnSign));
        aimShots(mAngle);
        // The last step may overshoot below zero; the outer test then fails, so the turn fires
        // once.
        if (mRemainingTurn <= kRested)
            fireAtTarget();
    }
    recoverTint(dt);
}

void GunTurret4::fireAtTarget()
{
    Stream::instance()->playEffect("turret4-mine-move");
    if (mOwner)
        mOwner->onAction("fire");
    const float d = Game::instance()->mDifficulty;
    const float wait = static_cast<int>(d) < 2 ? 1.0f : 0.35f * d + 1.0f;
    if (!mWeapons.empty()) {
        mWeapons.front()->mTimer = 0.0f;
        // Due 0.1 before the next selection, which would hold the weapon again. Difficulty 2 gives
        // a wait of 1.7 and a delay of 1.6.
        mWeapons.front()->mShotDelay = wait - 0.1f;
    }
    addModifier(new TimerModifier("select-target", this, wait));
}

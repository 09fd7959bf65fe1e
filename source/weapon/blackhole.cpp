/*
 * Stops a rising shot and then works through a queue of phases whose front one is running. hit
 * ends the flight and fills the queue once; update advances the front phase by elapsed time, and
 * process applies it, pulls targets in during the middle one and moves on when it is finished. An
 * empty queue means flight until process removes the last phase and sets the dead flag.
 */
#include "weapon/blackhole.h"

#include "appearance/performance.h"
#include "enemy/abstractenemy.h"
#include "helper/stream.h"
#include "hge/hgeanim.h"
#include "levelworld.h"
#include "resourcemanager.h"
#include "weapon/blackholephases.h"


namespace {

constexpr float kSize = 256.0f;
// The hole stops just below this line.
constexpr float kStopLine = 240.0f;
// One unit below the line, so the stopped hole no longer passes the test that activates it: 239
// becomes 241.
constexpr float kStopY = 241.0f;
constexpr float kOpenScale = 2.2f;
constexpr float kPullSeconds = 3.0f;
// The pull ends this long before the pulling phase does.
constexpr float kPullMargin = 0.3f;
constexpr float kFadeFrom = 255.0f;

}  // namespace

BlackHole::BlackHole(float x, float y, float angle)
    : Vulcan01(x, y, angle)
{
    mSprite = nullptr;
    mAnimation.reset(ResourceManager::instance()->getAnimation("black-hole", true, true));
    mAnimation->Play();
    mWidth = kSize;
    mHeight = kSize;
    mAnimation->SetHotSpot(kSize / 2.0f, kSize / 2.0f);
    mKind = kBlackHole;
}

BlackHole::~BlackHole() = default;

std::string_view BlackHole::getPhase() const
{
    return mPhases.empty() ? std::string_view() : mPhases.front()->getName();
}

void BlackHole::update(float dt)
{
    flightStep(dt);
    if (isFinished())
        mDead = true;
    if (mY < kStopLine) {
        mY = kStopY;
        hit(nullptr);
    }
    mAnimation->Update(dt);
    if (!mPhases.empty())
        mPhases.front()->update(dt);
}

void BlackHole::render()
{
    mAnimation->RenderEx(mX, mY, 0.0f, mRenderScale);
}

void BlackHole::hit(AbstractEntity*)
{
    mSpeed = 0.0f;
    if (!mPhases.empty())
        return;
    Stream::instance()->playEffect("black-hole");
    // From scale 0.1 at 11 a second, this takes about 0.19 s. start is not called for the first
    // phase, and Increase needs none.
    mPhases.push_back(std::make_unique<Increase>(this, kOpenScale));
    auto pull = std::make_unique<Performance>(kPullSeconds);
    mPull = pull.get();
    mPhases.push_back(std::move(pull));
    mPhases.push_back(std::make_unique<Decrease>(this, kFadeFrom));
}

void BlackHole::process()
{
    if (mPhases.empty())
        return;
    Appearance& phase = *mPhases.front();
    phase.apply();
    // Runs on each pass while more than 0.3 of the 3 seconds remain, so a target is told
    // repeatedly and must tolerate it.
    if (&phase == mPull && mPull->getRemaining() > kPullMargin) {
        if (mEnemies) {
            for (const auto& enemy : *mEnemies) {
                if (enemy)
                    enemy->onBlackHole(mX, mY);
            }
        }
        WeaponList* shots = mEnemyShots ? mEnemyShots : LevelWorld::instance()->mEnemyShots;
        if (shots) {
            for (AbstractWeapon* shot : *shots)
                shot->onBlackHole(mX, mY);
        }
    }
    if (phase.isFinished()) {
        // Cleared before pop_front destroys the phase; the phase reference must not be used after
        // that either.
        if (&phase == mPull)
            mPull = nullptr;
        mPhases.pop_front();
        if (!mPhases.empty())
            mPhases.front()->start();
    }
    if (mPhases.empty())
        mDead = true;
}

/*
 * Waits ten seconds on its own clock, then watches the level's lists and ends the campaign once.
 * The clock in update starts it through onAction, so the same action from elsewhere starts it
 * early; process does nothing before that.
 */
#include "standin/sequenceenemy.h"

#include "levelworld.h"
#include "log.h"
#include "state/stateroutes.h"

namespace {

const char* const kStartEnemy = "start-enemy";
constexpr int kFinalLevel = 14;

}  // namespace

SequenceEnemy::SequenceEnemy()
{
    mName = "sequence-enemy";
    mHealth = -1.0f;
    mMaxHealth = -1.0f;
    mX = -100.0f;
    mY = -100.0f;
    mVisible = false;
    mSolid = false;
    mBonus = false;
    mHomingTarget = false;
    mMayShoot = false;
}

void SequenceEnemy::update(float dt)
{
    if (mStarted)
        return;
    mClock += dt;
    if (mClock >= kStartDelay)
        onAction(kStartEnemy);
}

void SequenceEnemy::onAction(const std::string& name)
{
    if (name == kStartEnemy)
        mStarted = true;
}

void SequenceEnemy::process()
{
    if (!mStarted || mFinished)
        return;
    const LevelWorld* world = LevelWorld::instance();
    // This enemy is in the list itself, so a size of one means no other is left.
    const bool alone = !world->mEnemies || world->mEnemies->size() == 1;
    const bool noWaves = !world->mWaves || world->mWaves->empty();
    if (!alone || !noWaves)
        return;
    mFinished = true;
    LOG_INFO("final battle won: level " << kFinalLevel);
    finishCampaign();
}

/*
 * Keeps one bit per stage, so a repeated stage logs nothing; stage 3, for example, is bit value 8.
 */
#include "enemy/bossstages.h"

#include "levelworld.h"
#include "log.h"

void BossStages::reach(unsigned stage, const char* text)
{
    const unsigned bit = 1u << stage;
    if (mSeen & bit)
        return;
    mSeen |= bit;
    LOG_INFO(text << " at " << missionSeconds() << " s");
}

int BossStages::missionSeconds()
{
    // Without a clock the time is 0.
    const float* clock = LevelWorld::instance()->mLevelClock;
    return static_cast<int>(clock ? *clock : 0.0f);
}

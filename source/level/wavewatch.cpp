/*
 * Filters the level's wave list by name and caches the matches, keyed on both the list's address
 * and its stamp.
 */
#include "level/wavewatch.h"

#include "enemy/enemydescription.h"
#include "levellists.h"
#include "levelworld.h"

WaveWatch::WaveWatch(std::string enemyName) : mName(std::move(enemyName)) {}

const std::vector<EnemyDescription*>& WaveWatch::waves()
{
    const WaveList* list = LevelWorld::instance()->mWaves;
    if (list == mList && (list == nullptr || list->stamp() == mStamp))
        return mWaves;
    // Stored before the null test, so later calls without a level return early.
    mList = list;
    mWaves.clear();
    if (list == nullptr)
        return mWaves;
    mStamp = list->stamp();
    for (EnemyDescription* wave : *list) {
        if (wave != nullptr && wave->mName == mName)
            mWaves.push_back(wave);
    }
    return mWaves;
}

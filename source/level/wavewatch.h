#pragma once

#include <cstdint>
#include <string>
#include <vector>

class EnemyDescription;
class WaveList;

// The running level's waves of one enemy type, kept for a frame step that
// prolongs them. Waves end (and are deleted) and join while the level runs:
// the list is searched again only when its stamp says it changed, so a quiet
// frame compares no names.
class WaveWatch
{
public:
    explicit WaveWatch(std::string enemyName);

    // The waves of that type in list order; empty without a running level.
    const std::vector<EnemyDescription*>& waves();

private:
    std::string mName;
    const WaveList* mList = nullptr;
    std::uint64_t mStamp = 0;
    std::vector<EnemyDescription*> mWaves;
};

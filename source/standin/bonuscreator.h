#pragma once

// Stand-in for BonusCreator until the bonuses land (issue 16): it keeps the
// schedule the level file gives it and counts the drop requests, so that
// the level's loading and the enemies' bonus rules can be checked, and
// otherwise does nothing; no enemy drops a bonus.

#include "standin/bonus.h"

#include <string>
#include <vector>

class AbstractEnemy;
class UILevel;
struct ItemData;

class BonusCreator
{
public:
    struct Scheduled
    {
        float time;
        std::string name;
        int quantity;
    };

    void setShieldFitted(bool fitted) { mShieldFitted = fitted; }
    void loadBonusList(const ItemData* launcher, int levelNumber, float clock) {}
    void scheduleBonus(float time, const std::string& name, int quantity)
    {
        mScheduled.push_back({time, name, quantity});
    }
    void setUiLevel(UILevel* hud) { mUiLevel = hud; }
    void logic() {}
    void update(float dt) {}

    // A new bonus where the enemy dies, or null; the caller appends it to
    // the level's bonus list. The stand-in never drops one.
    Bonus* dropBonus(AbstractEnemy* enemy, int enemyCount)
    {
        ++mRequests;
        mLastEnemy = enemy;
        return nullptr;
    }

    bool mShieldFitted = false;
    UILevel* mUiLevel = nullptr;
    std::vector<Scheduled> mScheduled;
    int mRequests = 0;
    AbstractEnemy* mLastEnemy = nullptr;
};

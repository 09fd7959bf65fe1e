#pragma once

// Stand-in for BonusCreator until the bonuses land (issue 16): it keeps the
// schedule it is given, so that the level's loading can be checked, and
// otherwise does nothing; no enemy drops a bonus.

#include "standin/bonus.h"

#include <memory>
#include <string>
#include <vector>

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
    // The bonus an enemy leaves when it dies: none yet.
    std::unique_ptr<BonusEntry> dropBonus() { return nullptr; }

    bool mShieldFitted = false;
    UILevel* mUiLevel = nullptr;
    std::vector<Scheduled> mScheduled;
};

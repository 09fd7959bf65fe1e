#pragma once

#include "bonus/bonusentry.h"
#include "modifier/appearancelistener.h"

#include <deque>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class AbstractEntity;
class AbstractEnemy;
class Bonus;
class TimerModifier;
class UILevel;
class WeaponDescription;
struct ItemData;

namespace pugi {
class xml_node;
}

// Decides which bonus falls and when: a schedule read from bonus-list.xml
// and the level file, a queue of bonuses waiting for the next enemy to die,
// bonuses held back until few enemies are left, and batteries sent when the
// energy or shield bar runs low.
class BonusCreator : public AppearanceListener
{
public:
    struct ScheduleEntry
    {
        float mTimer = 0.0f;
        float mPeriod = 0.0f;
        int mQuantity = 0;
        // Rocket bonuses: the count the player may reach; manual ones: the
        // enemy count below which they drop.
        int mLimit = 0;
        bool mManual = false;
        bool mOneShot = false;
    };

    BonusCreator();
    ~BonusCreator() override;

    void setShieldFitted(bool fitted) { mShieldFitted = fitted; }
    void setUiLevel(UILevel* hud) { mUiLevel = hud; }

    // The mission's schedule from data\config\bonus-list.xml; nothing
    // without a launcher.
    void loadBonusList(ItemData* launcher, int levelNumber, float startOffset);
    // A level-file bonus: once, delay seconds from now.
    void scheduleBonus(float delay, const std::string& name, int quantity);

    void update(float dt);
    void logic();

    // The bonus the dying enemy drops, or null; the caller owns it.
    // enemyCount: the entries of the enemy list, the dying enemy included.
    Bonus* dropBonus(AbstractEnemy* enemy, int enemyCount);
    Bonus* takeQueuedBonus(const AbstractEntity& source);

    void onAction(const std::string& id) override;

    bool wasRaised(std::string_view event) const;
    void forgetEvent(const std::string& event);
    bool queueHasName(const std::string& name) const;
    bool queueHas(const std::string& name, int value) const;
    // The fitted launcher's rocket type of that name, or null.
    WeaponDescription* findRocketType(const std::string& name) const;

    ItemData* mLauncher = nullptr;
    std::vector<std::unique_ptr<TimerModifier>> mTimers;
    std::deque<BonusEntry> mQueue;
    std::map<std::string, BonusEntry> mPending;
    float mEnergyDelay = 9999.0f;
    float mShieldDelay = 9999.0f;
    bool mShieldFitted = true;
    UILevel* mUiLevel = nullptr;
    std::vector<std::string> mRaised;
    std::map<std::string, std::unique_ptr<ScheduleEntry>> mSchedule;
    // Drop requests so far and the last enemy asked for.
    int mRequests = 0;
    AbstractEnemy* mLastEnemy = nullptr;

private:
    std::unique_ptr<ScheduleEntry> readBonusEntry(const pugi::xml_node& element) const;
    void raise(const std::string& event);
    void armEnergyTimer();
    void armShieldTimer();
    void armTimer(const char* first, const char* second, const char* id, float delay);
    void queueDue(const std::string& name, ScheduleEntry& entry);
};

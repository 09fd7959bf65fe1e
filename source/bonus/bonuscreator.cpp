/*
 * Decides which bonus an enemy leaves behind. logic fills one queue from two sources, low energy
 * or shield and the timed schedule that update advances, and dropBonus hands out the front of it.
 * Manual entries wait in mPending until the enemy count given to dropBonus falls below their
 * threshold. Battery events are remembered in mRaised so that each is answered once, until a timer
 * armed by the second of a pair has both forgotten. loadBonusList must run before rockets are
 * recognised, since it sets mLauncher.
 */
#include "bonus/bonuscreator.h"

#include "helper/datanumber.h"

#include "bonus/bonus.h"
#include "brief/itemdata.h"
#include "enemy/abstractenemy.h"
#include "game.h"
#include "helper/utilsxml.h"
#include "level/barenergy.h"
#include "level/barshield.h"
#include "level/uilevel.h"
#include "modifier/timermodifier.h"
#include "resourcemanager.h"
#include "weapondescription.h"

#include <pugixml.hpp>

#include <algorithm>
#include <cmath>

namespace {

const char* const kBonusList = "data\\config\\bonus-list.xml";
const char* const kEnergy60 = "battery-energy-less-60";
const char* const kEnergy20 = "battery-energy-less-20";
const char* const kShield50 = "battery-shield-less-50";
const char* const kShield20 = "battery-shield-less-20";

bool isTrue(const char* text)
{
    // Only the first character counts: "true", "Yes" and "1" pass, an empty value fails.
    return text && (*text == '1' || *text == 't' || *text == 'T' || *text == 'y' || *text == 'Y');
}

// Scaling is skipped when the whole part of the difficulty is 1.
bool neutral(float difficulty)
{
    return static_cast<int>(difficulty) == 1;
}

}  // namespace

BonusCreator::BonusCreator() = default;
BonusCreator::~BonusCreator() = default;

// A null launcher leaves everything as it was. Entries already in the schedule are kept, and the
// first entry of a name wins.
void BonusCreator::loadBonusList(ItemData* launcher, int levelNumber, float startOffset)
{
    if (!launcher)
        return;
    const float d = Game::instance()->mDifficulty;
    const std::unique_ptr<pugi::xml_document> document = Utils::loadXmlDocument(kBonusList);
    const DataNumber::FileScope numbersOf(kBonusList);
    pugi::xml_node level;
    for (pugi::xml_node child : document->child("root").children()) {
        if (DataNumber::readAnyInt(child, "id", -1) == levelNumber) {
            level = child;
            break;
        }
    }
    // A level without its own element gets no schedule and no re-arm delays.
    mEnergyDelay = 0.0f;
    mShieldDelay = 0.0f;
    for (pugi::xml_node child : level.children()) {
        const std::string name = child.attribute("name").as_string();
        const float delay = DataNumber::readAny(child, "delay");
        // At difficulty 2 a delay of 30 becomes 24; at 1.5 it stays 30, as neutral looks at the
        // whole part only.
        const float scaled = neutral(d) ? delay : delay - delay * d / 10.0f;
        if (name == "energy")
            mEnergyDelay = scaled;
        else if (name == "shield")
            mShieldDelay = scaled;
    }
    for (pugi::xml_node element : level.children("bonus")) {
        const std::string name = element.attribute("name").as_string();
        if (name == "fragmentary-01" && launcher->id == ITEM_LAUNCHER_01)
            continue;
        std::unique_ptr<ScheduleEntry> entry = readBonusEntry(element);
        if (entry->mPeriod > 0.0f) {
            // A mission begun late is in step with one begun at 0.
            const float whole = std::trunc(startOffset);
            // An offset of 65.5 with a period of 20 has three whole periods behind it, so the
            // timer starts at 5.5. The test above keeps a period of 0 from dividing.
            entry->mTimer = startOffset - std::trunc(whole / entry->mPeriod) * entry->mPeriod;
        }
        mSchedule.try_emplace(name, std::move(entry));
    }
    mLauncher = launcher;
}

std::unique_ptr<BonusCreator::ScheduleEntry> BonusCreator::readBonusEntry(const pugi::xml_node& element) const
{
    const float d = Game::instance()->mDifficulty;
    auto entry = std::make_unique<ScheduleEntry>();
    const float delay = DataNumber::readAny(element, "delay");
    const int quantity = DataNumber::readQuantity(element, "quantity", 0);
    const float limit = DataNumber::readAny(element, "limit");
    entry->mManual = isTrue(element.attribute("manually").value());
    if (neutral(d)) {
        entry->mPeriod = delay;
        entry->mQuantity = quantity;
        entry->mLimit = static_cast<int>(limit);
    } else {
        entry->mPeriod = delay - delay * d / 10.0f;
        // At difficulty 2 a quantity of 5 becomes 6, and a limit of 10 becomes 8 for a manual
        // entry and 12 for another.
        entry->mQuantity = static_cast<int>(static_cast<float>(quantity) + (d - 1.0f));
        entry->mLimit = entry->mManual ? static_cast<int>(limit - d) : static_cast<int>(limit * 0.6f * d);
    }
    return entry;
}

// queueDue passes a one-shot rocket without the stock limit, and logic then removes the entry. A
// name already scheduled keeps its old entry.
void BonusCreator::scheduleBonus(float delay, const std::string& name, int quantity)
{
    auto entry = std::make_unique<ScheduleEntry>();
    entry->mPeriod = delay;
    entry->mQuantity = quantity;
    entry->mLimit = 1;
    entry->mOneShot = true;
    mSchedule.try_emplace(name, std::move(entry));
}

void BonusCreator::update(float dt)
{
    for (auto& [name, entry] : mSchedule) {
        // A full timer stops and waits for logic, so several updates in between still yield one
        // bonus.
        if (entry->mTimer < entry->mPeriod)
            entry->mTimer += dt;
    }
    for (const auto& timer : mTimers)
        timer->update(dt);
}

void BonusCreator::logic()
{
    if (mUiLevel) {
        const int e = mUiLevel->mEnergy->getPercent();
        // The two energy bands exclude each other: 45 raises only the first event and queues 30,
        // 15 only the second and queues 50.
        if (e >= 20 && e < 60) {
            if (!wasRaised(kEnergy60)) {
                raise(kEnergy60);
                mQueue.push_back({"battery-energy", 30, 0});
                armEnergyTimer();
            }
        } else if (e < 20 && !wasRaised(kEnergy20)) {
            raise(kEnergy20);
            mQueue.push_back({"battery-energy", e >= 10 ? 50 : 60, 0});
            armEnergyTimer();
        }

        if (mShieldFitted) {
            const int s = mUiLevel->mShield->getPercent();
            if (s < 50 && !wasRaised(kShield50)) {
                raise(kShield50);
                if (!queueHas("battery-shield", 30))
                    mQueue.push_back({"battery-shield", 30, 0});
                armShieldTimer();
            }
            // Not an else: a shield at 15 can raise both events in one pass, queue 30 and 40, and
            // arm the timer at the second.
            if (s < 20 && !wasRaised(kShield20)) {
                raise(kShield20);
                if (!queueHas("battery-shield", 40))
                    mQueue.push_back({"battery-shield", 40, 0});
                armShieldTimer();
            }
        }
    }

    for (auto it = mSchedule.begin(); it != mSchedule.end();) {
        ScheduleEntry& entry = *it->second;
        if (entry.mTimer < entry.mPeriod) {
            ++it;
            continue;
        }
        queueDue(it->first, entry);
        // Restarted even when queueDue added nothing, so a refused bonus waits a whole period
        // before the next try.
        entry.mTimer = 0.0f;
        if (entry.mOneShot)
            it = mSchedule.erase(it);
        else
            ++it;
    }

    for (auto it = mTimers.begin(); it != mTimers.end();) {
        (*it)->apply();
        if ((*it)->isFinished())
            it = mTimers.erase(it);
        else
            ++it;
    }
}

void BonusCreator::queueDue(const std::string& name, ScheduleEntry& entry)
{
    // Rockets come before the manual test, so for them mLimit caps the stock instead of serving as
    // a threshold.
    if (WeaponDescription* rocket = findRocketType(name)) {
        if (entry.mOneShot) {
            mQueue.push_back({name, entry.mQuantity, 0});
            return;
        }
        const int count = rocket->mQuantity;
        int quantity = entry.mQuantity;
        // With a stock of 8, a quantity of 5 and a limit of 10, only 2 are queued.
        if (count < entry.mLimit && count + quantity > entry.mLimit)
            quantity = entry.mLimit - count;
        if (!queueHasName(name) && count < entry.mLimit)
            mQueue.push_back({name, quantity, 0});
        return;
    }
    if (entry.mManual) {
        mPending.try_emplace(name, BonusEntry{name, entry.mQuantity, entry.mLimit});
        return;
    }
    if (!queueHasName(name))
        mQueue.push_back({name, entry.mQuantity, 0});
}

Bonus* BonusCreator::dropBonus(AbstractEnemy* enemy, int enemyCount)
{
    ++mRequests;
    mLastEnemy = enemy;
    // Such an enemy takes nothing, so the queue and mPending stay as they are for the next.
    if (!enemy->mBonus)
        return nullptr;
    for (auto it = mPending.begin(); it != mPending.end();) {
        // A threshold of 5 lets the bonus into the queue at 4 enemies or fewer. It goes to the
        // back, so an earlier bonus is still handed out first.
        if (it->second.mThreshold > enemyCount) {
            mQueue.push_back(it->second);
            it = mPending.erase(it);
        } else {
            ++it;
        }
    }
    return takeQueuedBonus(*enemy);
}

Bonus* BonusCreator::takeQueuedBonus(const AbstractEntity& source)
{
    if (mQueue.empty())
        return nullptr;
    // Made with new and kept nowhere here, so the caller must take ownership.
    Bonus* bonus = Bonus::create(mQueue.front(), source.mX, source.mY);
    mQueue.pop_front();
    return bonus;
}

void BonusCreator::armEnergyTimer()
{
    armTimer(kEnergy60, kEnergy20, "time-is-up-energy", mEnergyDelay);
}

void BonusCreator::armShieldTimer()
{
    armTimer(kShield50, kShield20, "time-is-up-shield", mShieldDelay);
}

void BonusCreator::armTimer(const char* first, const char* second, const char* id, float delay)
{
    // Each arming call follows a raise, so only the second event of a pair finds both raised and
    // starts one timer.
    if (wasRaised(first) && wasRaised(second))
        mTimers.push_back(std::make_unique<TimerModifier>(id, this, delay));
}

void BonusCreator::onAction(const std::string& id)
{
    // With both events forgotten, a level that is still low is answered again at the next logic.
    if (id == "time-is-up-energy") {
        forgetEvent(kEnergy60);
        forgetEvent(kEnergy20);
    } else if (id == "time-is-up-shield") {
        forgetEvent(kShield50);
        forgetEvent(kShield20);
    }
}

void BonusCreator::raise(const std::string& event)
{
    mRaised.push_back(event);
}

bool BonusCreator::wasRaised(std::string_view event) const
{
    return std::find(mRaised.begin(), mRaised.end(), event) != mRaised.end();
}

void BonusCreator::forgetEvent(const std::string& event)
{
    std::erase(mRaised, event);
}

bool BonusCreator::queueHasName(const std::string& name) const
{
    return std::any_of(mQueue.begin(), mQueue.end(), [&](const BonusEntry& entry) { return entry.mName == name; });
}

bool BonusCreator::queueHas(const std::string& name, int value) const
{
    return std::any_of(mQueue.begin(), mQueue.end(),
                       [&](const BonusEntry& entry) { return entry.mName == name && entry.mValue == value; });
}

WeaponDescription* BonusCreator::findRocketType(const std::string& name) const
{
    // Without a launcher no name counts as a rocket, and queueDue treats it as an ordinary bonus.
    if (!mLauncher)
        return nullptr;
    MissileList* rockets = ResourceManager::instance()->getLauncher(mLauncher->id);
    if (!rockets)
        return nullptr;
    for (const auto& rocket : *rockets) {
        if (rocket->mName == name)
            return rocket.get();
    }
    return nullptr;
}

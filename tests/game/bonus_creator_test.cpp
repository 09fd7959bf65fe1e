// The bonus creator: the schedule of bonus-list.xml by difficulty and late
// start, batteries for low bars, rocket limits and bonuses held back until
// few enemies are left.
#include "level_state_support.h"

#include "bonus/bonus.h"
#include "bonus/bonuscreator.h"
#include "enemy/abstractenemy.h"
#include "level/barenergy.h"
#include "level/uilevel.h"
#include "weapondescription.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using levelstatetest::LevelStateTest;

struct Dying : AbstractEnemy
{
    void start() override {}
};

class BonusCreatorTest : public LevelStateTest
{
protected:
    void SetUp() override
    {
        LevelStateTest::SetUp();
        folder().writeText("data\\config\\bonus-list.xml", R"(<root>
  <level id="6"><bonus name="other" delay="1"/><bonus name="goods-01" delay="20" quantity="-5" limit="5"/></level>
  <level id="7">
    <energy name="energy" delay="30"/>
    <shield name="shield" delay="40"/>
    <bonus name="goods-01" delay="20" quantity="3" limit="5"/>
    <bonus name="battery-shield" delay="20" quantity="3" limit="5" manually="yes"/>
    <bonus name="rocket-a" delay="10" quantity="5" limit="8"/>
  </level>
</root>)");
        mLauncher = item(ITEM_LAUNCHER_01, CATEGORY_LAUNCHER);
    }

    std::unique_ptr<BonusCreator> load(float difficulty, float offset)
    {
        Game::instance()->mDifficulty = difficulty;
        auto creator = std::make_unique<BonusCreator>();
        creator->loadBonusList(mLauncher, 7, offset);
        return creator;
    }

    ItemData* mLauncher = nullptr;
};

TEST_F(BonusCreatorTest, TheScheduleFollowsTheDifficultyAndALateStart)
{
    struct Row
    {
        float difficulty;
        float period;
        int quantity;
        int limit;
        int manualLimit;
        float energyDelay;
    };
    const Row rows[] = {{1.0f, 20.0f, 3, 5, 5, 30.0f}, {2.0f, 16.0f, 4, 6, 3, 24.0f}};
    for (const Row& row : rows) {
        const auto creator = load(row.difficulty, 0.0f);
        const BonusCreator::ScheduleEntry& goods = *creator->mSchedule.at("goods-01");
        EXPECT_FLOAT_EQ(goods.mPeriod, row.period) << row.difficulty;
        EXPECT_EQ(goods.mQuantity, row.quantity) << row.difficulty;
        EXPECT_EQ(goods.mLimit, row.limit) << row.difficulty;
        EXPECT_FALSE(goods.mOneShot);
        EXPECT_EQ(creator->mSchedule.at("battery-shield")->mLimit, row.manualLimit) << row.difficulty;
        EXPECT_FLOAT_EQ(creator->mEnergyDelay, row.energyDelay) << row.difficulty;
    }
    // 50 s into the mission a period of 20 s is 10 s along.
    EXPECT_FLOAT_EQ(load(1.0f, 50.0f)->mSchedule.at("goods-01")->mTimer, 10.0f);
    // No launcher: nothing read, the re-arm delays stay.
    BonusCreator none;
    none.loadBonusList(nullptr, 7, 0.0f);
    EXPECT_TRUE(none.mSchedule.empty());
    EXPECT_FLOAT_EQ(none.mEnergyDelay, 9999.0f);
}

// A quantity below 0 would take bonuses away: it is the field's default,
// with a warning naming the file and the bonus.
TEST_F(BonusCreatorTest, AQuantityBelowZeroIsTheDefaultWithAWarning)
{
    Game::instance()->mDifficulty = 1.0f;
    BonusCreator creator;
    creator.loadBonusList(mLauncher, 6, 0.0f);
    EXPECT_EQ(creator.mSchedule.at("goods-01")->mQuantity, 0);
    bool warned = false;
    for (const std::string& message : logMessages())
        warned = warned || (message.find("bonus-list.xml") != std::string::npos &&
                            message.find("quantity \"-5\" is not a quantity") != std::string::npos);
    EXPECT_TRUE(warned);
}

TEST_F(BonusCreatorTest, LowEnergySendsOneBatteryPerThreshold)
{
    loadShipAndHudArt();
    UILevel hud;
    BonusCreator creator;
    creator.setUiLevel(&hud);
    creator.setShieldFitted(false);
    struct Row
    {
        float damage;
        std::size_t queued;
        int value;
    };
    // 41 % gone: 59 % left; then 20 more: 39 % (nothing new); then 20
    // more: 19 %, a battery of 50.
    const Row rows[] = {{41.0f, 1u, 30}, {20.0f, 1u, 30}, {20.0f, 2u, 50}};
    for (const Row& row : rows) {
        hud.mEnergy->damage(row.damage);
        creator.logic();
        ASSERT_EQ(creator.mQueue.size(), row.queued) << row.damage;
        EXPECT_EQ(creator.mQueue.back().mName, "battery-energy");
        EXPECT_EQ(creator.mQueue.back().mValue, row.value);
    }
    // Both raised: the re-arm timer waits (9999 s without a bonus list).
    EXPECT_EQ(creator.mTimers.size(), 1u);

    BonusCreator low;
    low.setUiLevel(&hud);
    low.setShieldFitted(false);
    hud.mEnergy->damage(10.0f);
    low.logic();
    ASSERT_EQ(low.mQueue.size(), 1u);
    EXPECT_EQ(low.mQueue.front().mValue, 60) << "below 10 percent";
}

TEST_F(BonusCreatorTest, RocketsStopAtTheirLimitAndManualBonusesWaitForFewEnemies)
{
    auto creator = load(1.0f, 0.0f);
    WeaponDescription& rocket = *(*ResourceManager::instance()->getLauncher(ITEM_LAUNCHER_01))[0];
    struct Row
    {
        int held;
        std::size_t queued;
        int value;
    };
    const Row rows[] = {{6, 1u, 2}, {8, 0u, 0}, {1, 1u, 5}};
    for (const Row& row : rows) {
        creator->mQueue.clear();
        rocket.mQuantity = row.held;
        creator->mSchedule.at("rocket-a")->mTimer = 10.0f;
        creator->logic();
        std::size_t rockets = 0;
        for (const BonusEntry& entry : creator->mQueue) {
            if (entry.mName == "rocket-a") {
                ++rockets;
                EXPECT_EQ(entry.mValue, row.value) << row.held;
            }
        }
        EXPECT_EQ(rockets, row.queued) << row.held;
    }

    // The manual bonus waits for fewer than 5 enemies, the dying one
    // counted; an enemy without its bonus flag takes nothing.
    creator->mQueue.clear();
    creator->mSchedule.at("battery-shield")->mTimer = 20.0f;
    creator->logic();
    ASSERT_EQ(creator->mPending.count("battery-shield"), 1u);
    Dying enemy;
    EXPECT_EQ(creator->dropBonus(&enemy, 5), nullptr);
    enemy.mBonus = false;
    EXPECT_EQ(creator->dropBonus(&enemy, 4), nullptr);
    EXPECT_EQ(creator->mPending.count("battery-shield"), 1u);
}

}  // namespace

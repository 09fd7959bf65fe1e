// The end of a mission: the checkpoint a lost ship restarts from, the abort
// before the first one, and the reward, goods, damage and shop restock of a
// won faction mission.
#include "level_state_support.h"

#include "bonus/bonus.h"
#include "enemy/enemy.h"
#include "brief/itemdata.h"
#include "enemy/enemydescription.h"
#include "explosion/explosion.h"
#include "helper/money.h"
#include "helper/stream.h"
#include "level/bararmor3.h"
#include "level/uilevel.h"
#include "modifier/appearancelistener.h"
#include "brief/itemlists.h"
#include "helper/profile.h"
#include "state/briefstate.h"
#include "state/endingstate.h"
#include "state/exitgamestate.h"
#include "state/fadeintransition.h"
#include "state/fadeouttransition.h"
#include "levelworld.h"
#include "weapon/abstractweapon.h"
#include "weapondescription.h"

#include <gtest/gtest.h>
#include <guichan/actionevent.hpp>
#include <guichan/key.hpp>
#include <guichan/keyevent.hpp>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <set>

namespace {

using levelstatetest::LevelStateTest;

class LevelEndTest : public LevelStateTest
{
protected:
    void SetUp() override
    {
        LevelStateTest::SetUp();
        // A state on the stack: the mission's end asks Game for the next
        // one, which then waits as the pending state.
        Game::instance()->changeState(nullptr, nullptr, new ExitGameState());
    }

    MissileList& rockets() { return *ResourceManager::instance()->getLauncher(ITEM_LAUNCHER_01); }
};

TEST_F(LevelEndTest, ALostShipRestartsFromTheLatestCheckpointItPassed)
{
    enter({item(ITEM_LAUNCHER_01, CATEGORY_LAUNCHER), item(ITEM_ARMOR_01, CATEGORY_ARMO)});
    mLevel->mCheckpoints.clear();
    for (int seconds : {30, 60, 120})
        mLevel->mCheckpoints[seconds].mX = static_cast<float>(seconds);
    // Passing 60 s records the rockets and the bars' damage.
    rockets()[0]->mQuantity = 2;
    mLevel->mUiLevel->mArmor->setDamagePercent(25.0f);
    mLevel->mMissionTime = 61.0f;
    mLevel->updateCheckpoints();
    const Checkpoint& at60 = mLevel->mCheckpoints.at(60);
    EXPECT_TRUE(at60.mReached);
    EXPECT_EQ(at60.mRocketCounts[0], 2);
    EXPECT_EQ(at60.mRocketCounts[2], -1);
    EXPECT_EQ(at60.mArmourDamage, 25);
    EXPECT_FALSE(mLevel->mCheckpoints.at(120).mReached);

    rockets()[0]->mQuantity = 0;
    mLevel->mMissionTime = 95.0f;
    mLevel->onAction("mission-lost");
    auto* next = dynamic_cast<LevelState*>(Game::instance()->getPendingState());
    ASSERT_NE(next, nullptr);
    EXPECT_TRUE(next->mRestarted);
    EXPECT_FLOAT_EQ(next->mMissionTime, 60.0f);
    EXPECT_EQ(rockets()[0]->mQuantity, 2);
    EXPECT_EQ(Property::getInt("damaged-armor"), 25);
    EXPECT_TRUE(next->mCheckpoints.at(60).mReached);
    EXPECT_EQ(next->mSavedRocketCounts[0], 5);
}

// The clock can pass a checkpoint's second in the frame the ship dies, when
// no checkpoint is taken: the restart comes from the last one the ship
// really passed, and with none passed the mission aborts.
TEST_F(LevelEndTest, ALossPastACheckpointNeverReachedRestartsFromTheLastOneReached)
{
    enter({item(ITEM_LAUNCHER_01, CATEGORY_LAUNCHER), item(ITEM_ARMOR_01, CATEGORY_ARMO)});
    mLevel->mCheckpoints.clear();
    for (int seconds : {60, 120, 140})
        mLevel->mCheckpoints[seconds].mX = static_cast<float>(seconds);
    mLevel->mUiLevel->mArmor->setDamagePercent(40.0f);
    mLevel->mMissionTime = 121.0f;
    mLevel->updateCheckpoints();
    ASSERT_TRUE(mLevel->mCheckpoints.at(120).mReached);

    // Lost at 140.002 s: 140 was never taken.
    mLevel->mMissionTime = 140.002f;
    mLevel->onAction("mission-lost");
    auto* next = dynamic_cast<LevelState*>(Game::instance()->getPendingState());
    ASSERT_NE(next, nullptr) << "the loss restarts the mission";
    EXPECT_FLOAT_EQ(next->mMissionTime, 120.0f);
    EXPECT_EQ(Property::getInt("damaged-armor"), 40);
    EXPECT_FALSE(next->mCheckpoints.at(140).mReached);
}

TEST_F(LevelEndTest, ALossPastTheFirstCheckpointsSecondWithNoneReachedAborts)
{
    enter({item(ITEM_LAUNCHER_01, CATEGORY_LAUNCHER)});
    mLevel->mCheckpoints.clear();
    mLevel->mCheckpoints[60].mX = 60.0f;
    mLevel->mMissionTime = 60.004f;
    mLevel->onAction("mission-lost");
    EXPECT_NE(dynamic_cast<ExitGameState*>(Game::instance()->getPendingState()), nullptr)
        << "no checkpoint was passed: the mission aborts";
}

// The restart as the Game carries it out: the fade runs, the old level is
// left and deleted, the new one entered with the checkpoint's rockets, bars
// and clock.
TEST_F(LevelEndTest, ARestartThroughTheGameReplacesTheLevelWithTheCheckpointsOne)
{
    // No waves: only the restart runs.
    folder().writeText("data\\config\\levels\\level-07.xml", R"(<root><checkpoint/></root>)");
    makeLevel({item(ITEM_LAUNCHER_01, CATEGORY_LAUNCHER), item(ITEM_ARMOR_01, CATEGORY_ARMO)});
    Game* game = Game::instance();
    game->changeState(nullptr, nullptr, mLevel.release());
    game->update(0.01f);
    auto* level = dynamic_cast<LevelState*>(game->getTopState());
    ASSERT_NE(level, nullptr);
    level->mCheckpoints.clear();
    level->mCheckpoints[30].mX = 30.0f;
    rockets()[0]->mQuantity = 2;
    level->mUiLevel->mArmor->setDamagePercent(25.0f);
    level->mMissionTime = 31.0f;
    level->updateCheckpoints();

    rockets()[0]->mQuantity = 0;
    level->mMissionTime = 40.0f;
    level->onAction("mission-lost");
    ASSERT_NE(game->getFadeOut(), nullptr);
    // The fade's frames (no logic pass: without waves it would win the
    // mission).
    for (int frame = 0; frame < 300 && game->getFadeOut(); ++frame)
        game->update(0.01f);
    auto* next = dynamic_cast<LevelState*>(game->getTopState());
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(game->getStateCount(), 1u);
    EXPECT_TRUE(next->mRestarted);
    EXPECT_NEAR(next->mMissionTime, 30.0f, 0.05f);
    EXPECT_EQ(rockets()[0]->mQuantity, 2);
    EXPECT_EQ(next->mUiLevel->mArmor->getPercent(), 75);
    game->clearStates();
}

TEST_F(LevelEndTest, ALossBeforeTheFirstCheckpointAbortsAndGivesTheRocketsBack)
{
    enter({item(ITEM_LAUNCHER_01, CATEGORY_LAUNCHER)});
    rockets()[0]->mQuantity = 1;
    rockets()[1]->mQuantity = 0;
    mLevel->mGoods.push_back(new ItemData(ITEM_GOODS_01, "item", "item", 0, CATEGORY_GOODS));
    mLevel->mMissionTime = 15.0f;
    mLevel->onAction("mission-lost");
    EXPECT_NE(dynamic_cast<ExitGameState*>(Game::instance()->getPendingState()), nullptr)
        << "no game in progress: the game ends";
    EXPECT_TRUE(mLevel->mGoods.empty()) << "the goods are lost";
    EXPECT_EQ(rockets()[0]->mQuantity, 5);
    EXPECT_EQ(rockets()[1]->mQuantity, 3);
}

TEST_F(LevelEndTest, LeavingFromThePauseWindowLetsTheNextScreenPlayItsSounds)
{
    enter({});
    // As the pause window leaves them: everything paused, the radio locked.
    Game::instance()->pauseAll();
    Stream::instance()->setResumeLock(true);
    mLevel->action(gcn::ActionEvent(nullptr, "main-menu"));
    EXPECT_FALSE(Stream::instance()->isResumeLocked());
    EXPECT_NE(dynamic_cast<ExitGameState*>(Game::instance()->getPendingState()), nullptr);
    const auto messages = logMessages();
    EXPECT_NE(std::find(messages.begin(), messages.end(), "mission-aborted: level 7"), messages.end());
}

// Counts what Game asks of every pausable.
struct CountingPausable : AppearanceListener
{
    void onPause() override { ++mPauses; }
    void onResume() override { ++mResumes; }
    int mPauses = 0;
    int mResumes = 0;
};

TEST_F(LevelEndTest, EscapeAfterTheMissionEndedPausesNothingAndALeavingLevelGivesBackItsPause)
{
    CountingPausable sounds;
    Game::instance()->addPausable(&sounds);
    gcn::KeyEvent escape(nullptr, false, false, false, false, gcn::KeyEvent::PRESSED, false,
                         gcn::Key(gcn::Key::ESCAPE));

    // Paused in the mission, then replaced (a restart, say): the destructor
    // resumes what the pause window paused.
    enter({});
    // As Escape leaves them (the window's art is not in this folder).
    mLevel->mPauseShown = true;
    Game::instance()->pauseAll();
    Stream::instance()->setResumeLock(true);
    dropLevel();
    EXPECT_FALSE(Stream::instance()->isResumeLocked());
    EXPECT_EQ(sounds.mResumes, 1);

    // Lost before the first checkpoint: the game's end is pending and the
    // fade runs; Escape opens no pause window (here one would be fatal: its
    // art is missing).
    enter({});
    mLevel->mMissionTime = 15.0f;
    mLevel->onAction("mission-lost");
    ASSERT_NE(Game::instance()->getPendingState(), nullptr);
    mLevel->keyPressed(escape);
    EXPECT_EQ(sounds.mPauses, 1);
    EXPECT_FALSE(Stream::instance()->isResumeLocked());
    EXPECT_FALSE(mLevel->isPaused());
    Game::instance()->removePausable(&sounds);
}

TEST_F(LevelEndTest, AWonMissionWithoutAHoldKeepsItsGoodsToDeleteThem)
{
    folder().writeText("data\\config\\reward.xml", R"(<root><item name="zet-level-7" value="1"/></root>)");
    Property::load("data\\config\\reward.xml");
    folder().writeText("data\\config\\item-shop.xml", R"(<root><shop id="8" weapon=""/></root>)");
    enter({});
    mLevel->setItems(&mFitted, nullptr, &mShop);
    // The sanitizer's leak check sees goods dropped without being deleted.
    mLevel->mGoods.push_back(new ItemData(ITEM_GOODS_01, "item", "item", 0, CATEGORY_GOODS));
    mLevel->finishMission();
    EXPECT_EQ(mLevel->mGoods.size(), 1u);
    for (ItemData* stock : mShop)
        delete stock;
    mShop.clear();
}

// A reward property.xml does not hold is fatal, as every missing property
// is; the level number, the shop and the money are not touched first.
TEST_F(LevelEndTest, AWonMissionWithoutARewardIsFatalNamingTheProperty)
{
    folder().writeText("data\\config\\item-shop.xml", R"(<root><shop id="99" weapon="laser-01"/></root>)");
    enter({});
    mLevel->setItems(&mFitted, nullptr, &mShop);
    // A mission number no property file of any test holds a reward for.
    mLevel->mLevelNumber = 98;
    const std::size_t stock = mShop.size();
    EXPECT_EQ(fatalMessage([&] { mLevel->finishMission(); }), "zet-level-98 is not exist in map property.xml");
    EXPECT_EQ(mLevel->mLevelNumber, 98);
    EXPECT_EQ(mShop.size(), stock);
    EXPECT_EQ(Game::instance()->getPendingState(), nullptr);
    for (ItemData* item : mShop)
        delete item;
    mShop.clear();
}

// The mission can end in the frame an enemy is shot down, before the level
// takes it off its list: the count the level logs then agrees with the
// tally, which counts what is still listed.
TEST_F(LevelEndTest, TheEnemiesDestroyedAtTheEndCountOneShotDownInTheLastFrame)
{
    enter({item(ITEM_ARMOR_01, CATEGORY_ARMO)});
    mLevel->mEnemiesDestroyed = 2;
    auto flying = std::make_shared<Enemy>();
    flying->mHealth = 5.0f;
    auto shotDown = std::make_shared<Enemy>();
    shotDown->mHealth = 0.0f;
    mLevel->mEnemies.push_back(flying);
    mLevel->mEnemies.push_back(shotDown);
    EXPECT_EQ(mLevel->enemiesDestroyedNow(), 3);
    EXPECT_EQ(mLevel->mEnemiesDestroyed, 2) << "counting changes nothing";
    mLevel->mEnemies.clear();
}

TEST_F(LevelEndTest, AWonFactionMissionPaysRestocksThePrunedShopAndBillsTheArmour)
{
    folder().writeText("data\\config\\reward.xml", R"(<root><item name="zet-level-7" value="250.7"/><item name="laser-01" value="1"/><item name="laser-02" value="2"/><item name="vulcan-01" value="3"/><item name="armor-02" value="4"/></root>)");
    Property::load("data\\config\\reward.xml");
    folder().writeText("data\\config\\item-shop.xml",
                       R"(<root><shop id="8" weapon="laser-01,laser-02,vulcan-01,armor-02"/></root>)");
    std::string sprites;
    for (const char* name : {"laser-01", "laser-02", "vulcan-01", "armor-02"}) {
        sprites += std::string("<sprite name=\"") + name + "\" file=\"data\\images\\icon.png\"/>";
        sprites += std::string("<sprite name=\"") + name + "-tooltip\" file=\"data\\images\\icon.png\"/>";
    }
    folder().writeText("data\\config\\shop-items.xml", "<root><sprites>" + sprites + "</sprites></root>");
    ResourceManager::instance()->load("data\\config\\shop-items.xml");

    enter({item(ITEM_ARMOR_01, CATEGORY_ARMO)});
    ItemData* goods = new ItemData(ITEM_GOODS_01, "item", "item", 0, CATEGORY_GOODS);
    mLevel->mGoods.push_back(goods);
    mLevel->mUiLevel->mArmor->setDamagePercent(30.0f);
    mLevel->finishMission();

    EXPECT_EQ(mLevel->mLevelNumber, 8);
    std::vector<std::string> shop;
    for (const ItemData* stock : mShop)
        shop.push_back(Enum::itemName(stock->id));
    EXPECT_EQ(shop, (std::vector<std::string>{"laser-02", "armor-02"}));
    ASSERT_EQ(mHold.size(), 1u);
    EXPECT_EQ(mHold[0], goods);
    EXPECT_EQ(Property::getInt("damaged-armor"), 30);
    EXPECT_EQ(Property::getInt("cost-repair-armor"), 60);
    EXPECT_NE(dynamic_cast<ExitGameState*>(Game::instance()->getPendingState()), nullptr)
        << "no game in progress: the game ends";
    const auto messages = logMessages();
    EXPECT_NE(std::find(messages.begin(), messages.end(), "mission-complete: level 7, reward 1250, next level 8"),
              messages.end());
    for (ItemData* stock : mShop)
        delete stock;
    mShop.clear();
    delete goods;
    mHold.clear();
}

// A win pays its reward on top of any money without overflowing: the purse
// stops at the most a pilot holds. A faction's reward and a passage's alike.
TEST_F(LevelEndTest, AWinFillsThePurseAtMostToTheTop)
{
    folder().writeText("data\\config\\reward.xml",
                       R"(<root><item name="zet-level-7" value="1000"/><item name="level-double-success" value="3000"/></root>)");
    Property::load("data\\config\\reward.xml");
    folder().writeText("data\\config\\item-shop.xml", R"(<root><shop id="8" weapon=""/></root>)");
    struct Case
    {
        const char* faction;
        int money;
    };
    const Case cases[] = {{"zet", 2147483000}, {"independent", 2147483000}, {"zet", Money::kMost - 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.faction) + " " + std::to_string(c.money));
        enter({});
        mLevel->setItems(&mFitted, nullptr, &mShop);
        mLevel->mFaction = c.faction;
        mLevel->mMoney = c.money;
        mLevel->finishMission();
        for (ItemData* stock : mShop)
            delete stock;
        mShop.clear();
        Game::instance()->clearStates();
        Game::instance()->changeState(nullptr, nullptr, new ExitGameState());
    }
    const auto messages = logMessages();
    const auto wins = [&messages](const char* next) {
        return std::count(messages.begin(), messages.end(),
                          std::string("mission-complete: level 7, reward 999999999, next level ") + next);
    };
    EXPECT_EQ(wins("8"), 2) << "the faction's wins";
    EXPECT_EQ(wins("7"), 1) << "the passage";
}

// A mission won with a full hold: the gift, and the goods the ship brought
// back, find no room in the hold. Nothing of it is lost: the stored pilot
// has it in the shop's stock, sold for what it is worth, with the money.
TEST_F(LevelEndTest, AWinWithAFullHoldKeepsTheGiftAndTheGoodsInTheStoredPilot)
{
    folder().writeText("data\\config\\reward.xml",
                       R"(<root><item name="zet-level-7" value="1000"/><item name="user" value="500"/><item name="goods-01" value="40"/><item name="laser-01" value="60"/><item name="armor-02" value="300"/></root>)");
    Property::load("data\\config\\reward.xml");
    folder().writeText("data\\config\\item-shop.xml", R"(<root><shop id="8" weapon=""/></root>)");
    folder().writeText("data\\config\\gifts.xml", R"(<root><gift id="7" name="armor-02"/></root>)");
    std::string sprites;
    for (const char* name : {"laser-01", "goods-01", "armor-02"}) {
        sprites += std::string("<sprite name=\"") + name + "\" file=\"data\\images\\icon.png\"/>";
        sprites += std::string("<sprite name=\"") + name + "-tooltip\" file=\"data\\images\\icon.png\"/>";
    }
    folder().writeText("data\\config\\hold-items.xml", "<root><sprites>" + sprites + "</sprites></root>");
    ResourceManager::instance()->load("data\\config\\hold-items.xml");
    Property::setString("name-profile", "pilot");

    struct Case
    {
        const char* name;
        // The hold at the start: eleven lasers and the goods, or twelve
        // lasers and goods picked up on the way.
        bool goodsInHold;
        const char* stowed;
        int paid;
    };
    const Case cases[] = {
        {"goods in the hold", true, "armor-02", 300},
        {"goods picked up", false, "goods-01, armor-02", 340},
    };
    const auto make = [](const char* name) {
        const ItemIdentifier identifier = Enum::itemFromName(name);
        return new ItemData(identifier.id, name, std::string(name) + "-tooltip", ItemData::kOwnerPlayer,
                            static_cast<ItemCategory>(identifier.category));
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::remove("profile.dat");
        ASSERT_TRUE(Profile::append(Profile("pilot")));
        // The last case's win left its armour damage for the next start.
        Property::setInt("damaged-armor", 0);
        const std::size_t logStart = logMessages().size();
        enter({});
        auto lists = std::make_unique<ItemLists>();
        for (std::size_t i = 0; i + (c.goodsInHold ? 1 : 0) < Profile::kHoldSlots; ++i)
            lists->hold.push_back(make("laser-01"));
        if (c.goodsInHold)
            lists->hold.push_back(make("goods-01"));
        mLevel->setLists(std::move(lists));
        if (!c.goodsInHold)
            mLevel->mGoods.push_back(make("goods-01"));
        ASSERT_EQ(mLevel->mGoods.size(), 1u) << "the goods fly with the mission";

        mLevel->completeMission();
        auto* briefing = dynamic_cast<BriefState*>(Game::instance()->getPendingState());
        ASSERT_NE(briefing, nullptr);
        EXPECT_EQ(briefing->getStowed().names, c.stowed);

        const std::vector<Profile> stored = Profile::loadAll();
        ASSERT_EQ(stored.size(), 1u);
        std::multiset<std::string> kept;
        for (std::size_t i = 0; i < Profile::kHoldSlots; ++i) {
            if (!stored[0].getHoldItem(i).name.empty())
                kept.insert(stored[0].getHoldItem(i).name);
        }
        EXPECT_EQ(kept.size(), Profile::kHoldSlots) << "the hold is full";
        std::vector<std::string> stock;
        stored[0].getSecondItems(stock);
        kept.insert(stock.begin(), stock.end());
        EXPECT_EQ(kept.count("armor-02"), 1u) << "the gift";
        EXPECT_EQ(kept.count("goods-01"), 1u) << "the goods";
        EXPECT_EQ(kept.count("laser-01"), c.goodsInHold ? 11u : 12u);
        EXPECT_EQ(stored[0].getMoney(), 1000 + 1000 + c.paid) << "the reward and what the shop paid";

        const auto messages = logMessages();
        for (auto line = messages.begin() + static_cast<std::ptrdiff_t>(logStart); line != messages.end(); ++line) {
            EXPECT_FALSE(line->starts_with("WARNING: No free slot")) << *line;
            EXPECT_FALSE(line->starts_with("WARNING: Profile keeps")) << *line;
        }
        Game::instance()->clearStates();
        Game::instance()->changeState(nullptr, nullptr, new ExitGameState());
    }
}

// A ship flown without armour has an empty armour bar, and its wins bill the
// whole of it: 100 %, win after win. The saved damage must not empty the
// bar below nothing: the second win once billed 200 %, a pilot record that
// is not plausible, so the pilot was put aside and the briefing's save,
// finding no pilot, ended the game.
TEST_F(LevelEndTest, WinsWithoutArmourBillTheWholeArmourAndKeepThePilot)
{
    folder().writeText("data\\config\\reward.xml", R"(<root><item name="zet-level-7" value="1000"/><item name="user" value="500"/></root>)");
    Property::load("data\\config\\reward.xml");
    folder().writeText("data\\config\\item-shop.xml", R"(<root><shop id="8" weapon=""/></root>)");
    folder().writeText("data\\config\\gifts.xml", "<root/>");
    Property::setString("name-profile", "pilot");
    std::remove("profile.dat");
    ASSERT_TRUE(Profile::append(Profile("pilot")));
    Property::setInt("damaged-armor", 0);

    for (int win = 1; win <= 3; ++win) {
        SCOPED_TRACE("win " + std::to_string(win));
        enter({});
        mLevel->setLists(std::make_unique<ItemLists>());
        EXPECT_EQ(mLevel->mUiLevel->mArmor->getPercent(), 0);
        mLevel->completeMission();
        EXPECT_EQ(Property::getInt("damaged-armor"), 100);
        EXPECT_EQ(Property::getInt("cost-repair-armor"), 200);
        auto* briefing = dynamic_cast<BriefState*>(Game::instance()->getPendingState());
        ASSERT_NE(briefing, nullptr);
        briefing->saveProfile(nullptr);
        const std::vector<Profile> stored = Profile::loadAll();
        ASSERT_EQ(stored.size(), 1u) << "the pilot is kept";
        EXPECT_EQ(stored[0].getArmorDamage(), 100);
        Game::instance()->clearStates();
        Game::instance()->changeState(nullptr, nullptr, new ExitGameState());
    }
}

// Two ends of a mission in one frame (the ship lost as "Main menu" is
// clicked, say): the first asks the Game for the next screen, the second
// does nothing at all, nor logs anything.
TEST_F(LevelEndTest, TwoEndsInOneFrameEndTheMissionOnce)
{
    folder().writeText("data\\config\\reward.xml", R"(<root><item name="zet-level-7" value="1"/></root>)");
    Property::load("data\\config\\reward.xml");
    folder().writeText("data\\config\\item-shop.xml", R"(<root><shop id="8" weapon=""/></root>)");
    enum class End
    {
        Lost,
        MainMenu,
        Won,
        // The final battle's end, which once changed the screen itself.
        Campaign,
    };
    struct Case
    {
        const char* name;
        End first;
        End second;
        // A checkpoint passed: a loss restarts the mission.
        bool passed;
        // The lines logged once, and those never logged.
        std::vector<const char*> once;
        std::vector<const char*> never;
    };
    const Case cases[] = {
        {"lost, then main menu", End::Lost, End::MainMenu, false,
         {"mission-lost: level 7", "mission-aborted: level 7"}, {}},
        {"restarted, then main menu", End::Lost, End::MainMenu, true,
         {"mission-lost: level 7", "checkpoint restart: level 7"}, {"mission-aborted"}},
        {"main menu, then lost", End::MainMenu, End::Lost, true, {"mission-aborted: level 7"}, {"mission-lost"}},
        {"won, then main menu", End::Won, End::MainMenu, false, {"mission-complete: level 7"}, {"mission-aborted"}},
        {"won, then lost", End::Won, End::Lost, true, {"mission-complete: level 7"}, {"mission-lost"}},
        {"main menu, then the campaign won", End::MainMenu, End::Campaign, false, {"mission-aborted: level 7"},
         {"final battle won", "campaign finished"}},
        {"the campaign won, then lost", End::Campaign, End::Lost, true,
         {"final battle won: level 14", "campaign finished"}, {"mission-lost"}},
    };
    Game* game = Game::instance();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::size_t logStart = logMessages().size();
        // The running screen, as in the game.
        makeLevel({});
        game->clearStates();
        game->changeState(nullptr, nullptr, mLevel.release());
        auto* level = dynamic_cast<LevelState*>(game->getTopState());
        ASSERT_NE(level, nullptr);
        level->mCheckpoints.clear();
        level->mCheckpoints[30].mX = 30.0f;
        level->mMissionTime = c.passed ? 31.0f : 15.0f;
        level->updateCheckpoints();
        const auto end = [level](End how) {
            switch (how) {
            case End::Lost:
                level->onAction("mission-lost");
                break;
            case End::MainMenu:
                level->action(gcn::ActionEvent(nullptr, "main-menu"));
                break;
            case End::Won:
                level->finishMission();
                break;
            case End::Campaign:
                level->winCampaign(14);
                break;
            }
        };

        end(c.first);
        BaseState* next = game->getPendingState();
        const Transition* fade = game->getFadeOut();
        ASSERT_NE(next, nullptr);
        EXPECT_TRUE(level->isLeaving());
        if (c.first == End::Campaign) {
            // The ending, dark at once and uncovered over a second.
            EXPECT_NE(dynamic_cast<EndingState*>(next), nullptr);
            EXPECT_FLOAT_EQ(dynamic_cast<const FadeOutTransition*>(fade)->getDuration(), 0.3f);
            EXPECT_FLOAT_EQ(dynamic_cast<FadeInTransition*>(game->getFadeIn())->getDuration(), 1.0f);
        }
        end(c.second);
        EXPECT_EQ(game->getPendingState(), next) << "a second screen was asked for";
        EXPECT_EQ(game->getFadeOut(), fade);

        const auto messages = logMessages();
        const auto count = [&](const char* start) {
            return std::count_if(messages.begin() + static_cast<std::ptrdiff_t>(logStart), messages.end(),
                                 [start](const std::string& line) { return line.starts_with(start); });
        };
        for (const char* line : c.once)
            EXPECT_EQ(count(line), 1) << line;
        for (const char* line : c.never)
            EXPECT_EQ(count(line), 0) << line;

        for (ItemData* stock : mShop)
            delete stock;
        mShop.clear();
        game->clearStates();
    }
}

// An enemy shot; one that splits leaves its pieces with the world in its
// logic step and ends, as a bursting plasma ball does.
struct EnemyShot : AbstractWeapon
{
    void process() override
    {
        if (!mSplits)
            return;
        mSplits = false;
        for (int i = 0; i < 2; ++i)
            LevelWorld::instance()->addPendingEnemyShot(new EnemyShot());
        mDead = true;
    }
    bool mSplits = false;
};

class MissionOpenTest : public LevelEndTest
{
protected:
    void SetUp() override
    {
        LevelEndTest::SetUp();
        folder().writeText("data\\config\\gifts.xml", "<root/>");
        folder().writeText("data\\config\\reward.xml", R"(<root><item name="zet-level-7" value="1"/></root>)");
        Property::load("data\\config\\reward.xml");
        folder().writeText("data\\config\\item-shop.xml", R"(<root><shop id="8" weapon=""/></root>)");
        folder().writeText("data\\config\\bonus-art.xml", R"(<root><animations>
  <animation name="energy" file="data\images\icon.png" frames="1" fps="1" width="32" height="32"/>
</animations></root>)");
        ResourceManager::instance()->load("data\\config\\bonus-art.xml");
        enter({});
        // No wave left to come: only what is alive holds the mission.
        for (EnemyDescription* wave : mLevel->mWaves)
            EnemyDescription::deleteWave(wave);
        mLevel->mWaves.clear();
    }

    void TearDown() override
    {
        for (ItemData* stock : mShop)
            delete stock;
        mShop.clear();
        LevelEndTest::TearDown();
    }
};

TEST_F(MissionOpenTest, AnEnemyShotAnExplosionOrABonusStillAliveKeepsTheMissionOpen)
{
    const struct {
        const char* what;
        std::function<void()> add;
    } keepers[] = {
        {"enemy shot", [&] { mLevel->mEnemyShots.push_back(new EnemyShot()); }},
        {"explosion", [&] { mLevel->mExplosions.push_back(new Explosion(100.0f, 100.0f)); }},
        {"bonus", [&] { mLevel->mBonuses.push_back(new Bonus("energy", 100.0f, 100.0f)); }},
    };
    for (const auto& keeper : keepers) {
        keeper.add();
        mLevel->checkMissionComplete();
        EXPECT_FALSE(mLevel->mMissionOver) << keeper.what;
        for (AbstractWeapon* shot : mLevel->mEnemyShots)
            delete shot;
        mLevel->mEnemyShots.clear();
        for (Explosion* explosion : mLevel->mExplosions)
            delete explosion;
        mLevel->mExplosions.clear();
        for (Bonus* bonus : mLevel->mBonuses)
            delete bonus;
        mLevel->mBonuses.clear();
    }
    mLevel->checkMissionComplete();
    EXPECT_TRUE(mLevel->mMissionOver) << "with nothing alive the mission is won";
}

TEST_F(MissionOpenTest, ThePiecesOfTheLastEnemyShotSplittingKeepTheMissionOpen)
{
    auto* plasma = new EnemyShot();
    plasma->mSplits = true;
    mLevel->mEnemyShots.push_back(plasma);
    mLevel->logic();
    EXPECT_FALSE(mLevel->mMissionOver) << "the pieces are still on their way into the list";
    mLevel->logic();
    EXPECT_EQ(mLevel->mEnemyShots.size(), 2u);
    EXPECT_FALSE(mLevel->mMissionOver);
}

}  // namespace

// The briefing state: the radar picture and galaxy it picks, the tab slides
// and the shop's return of staged records when it is left, the closed
// message boxes it clears away, the profile it writes, the close towards
// the main menu, the records in flight that every way out lands first, and
// the frame it draws over everything.
#include "brief_support.h"

#include "appearance/tooltipflight.h"
#include "brief/itembuy.h"
#include "brief/itemdrag.h"
#include "brief/itemhold.h"
#include "brief/itemhover.h"
#include "brief/itemship.h"
#include "brief/itemshop.h"
#include "brief/tabmap.h"
#include "brief/tabship.h"
#include "brief/tabshop.h"
#include "game.h"
#include "hge/hgesprite.h"
#include "helper/profile.h"
#include "helper/utilsitems.h"
#include "levelworld.h"
#include "state/exitgamestate.h"
#include "state/fadeintransition.h"
#include "state/fadeouttransition.h"
#include "state/levelstate.h"
#include "state/mainmenustate.h"
#include "state/stateroutes.h"
#include "widget/simpleimagebutton.h"
#include "widget/textbox.h"
#include "window/msgbox.h"

#include <guichan/actionevent.hpp>
#include <guichan/widgets/container.hpp>

#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

namespace {

class BriefStateTest : public BriefTest
{
protected:
    void act(const char* id) { mState->action(gcn::ActionEvent(nullptr, id)); }

    // A slide to its end.
    void slide(const char* id)
    {
        act(id);
        runFrames(600);
    }

    // The briefing of a pilot with 10,000 before a shop of a laser and a
    // vulcan, in that order.
    void openShopOfLaserAndVulcan(ItemData*& laser, ItemData*& vulcan)
    {
        laser = priced("laser-01", ItemData::kOwnerShop, 5000.0f);
        vulcan = priced("vulcan-02", ItemData::kOwnerShop, 3000.0f);
        auto lists = std::make_unique<ItemLists>();
        lists->shop = {laser, vulcan};
        open(std::move(lists), 2, 10000);
    }
};

}  // namespace

TEST_F(BriefStateTest, TheRadarPictureFollowsTheLastFittedRadar)
{
    struct Case
    {
        std::vector<const char*> radars;
        const char* sprite;
    };
    for (const Case& c : {Case{{}, "radar-circle-no"}, Case{{"radar-02"}, "radar-circle-02"},
                          Case{{"radar-02", "radar-01"}, "radar-circle-01"}}) {
        auto lists = std::make_unique<ItemLists>();
        lists->fitted.push_back(mounted("vulcan-01", MOUNT_CENTER));
        for (const char* radar : c.radars)
            lists->fitted.push_back(record(radar));
        BriefState state(std::move(lists), 3);
        EXPECT_EQ(state.getRadarSprite(), c.sprite);
        EXPECT_EQ(state.hasFitted(CATEGORY_RADAR), !c.radars.empty());
    }
}

TEST_F(BriefStateTest, LevelsUpToFourteenShowTheFirstGalaxyAndLaterOnesTheSecond)
{
    for (const auto& [level, galaxy] : {std::pair{14, "1"}, std::pair{15, "2"}}) {
        open(std::make_unique<ItemLists>(), level);
        EXPECT_EQ(mState->getGalaxy(), galaxy) << level;
    }
}

TEST_F(BriefStateTest, TabsSlideIntoPlaceAndLeavingTheShopReturnsWhatWasStaged)
{
    ItemData* offer = priced("laser-01", ItemData::kOwnerShop, 100.0f);
    auto lists = std::make_unique<ItemLists>();
    lists->shop = {offer};
    open(std::move(lists), 2, 500);
    TabShop* shop = mState->getShopTab();

    slide("show-shop");
    EXPECT_EQ(sounds("next-tab"), 1);
    EXPECT_EQ(mState->getCurrentTab(), "tab-shop");
    EXPECT_NEAR(mState->getStrip()->getX(), -1024, 2);
    slide("show-shop");
    EXPECT_EQ(sounds("next-tab-error"), 1) << "already there, and still slides";
    EXPECT_NEAR(mState->getStrip()->getX(), -1024, 2);

    shop->getBuySlots()[0]->put(shop->getStock()[0]->take());
    act("show-map");
    runFrames(5);
    EXPECT_TRUE(shop->getBuySlots()[0]->holds(offer)) << "only on arrival";
    runFrames(600);
    EXPECT_EQ(mState->getCurrentTab(), "tab-map");
    EXPECT_NEAR(mState->getStrip()->getX(), 0, 2);
    EXPECT_TRUE(shop->getStock()[0]->holds(offer));

    shop->getBuySlots()[0]->put(shop->getStock()[0]->take());
    slide("show-ship");
    EXPECT_EQ(mState->getCurrentTab(), "tab-ship");
    EXPECT_NEAR(mState->getStrip()->getX(), -2048, 2);
    EXPECT_TRUE(shop->getBuySlots()[0]->holds(offer)) << "map to ship does not leave the shop";
}

// The pointer comes to rest while the shop still slides in: the stock
// slides under it without a mouse event. The tooltip that opens is the one
// of the item under the pointer (the item a drag from there takes).
TEST_F(BriefStateTest, AfterTheShopSlidesInTheTooltipIsTheOneOfTheItemUnderThePointer)
{
    ItemData* laser = nullptr;
    ItemData* vulcan = nullptr;
    openShopOfLaserAndVulcan(laser, vulcan);
    TabShop* shop = mState->getShopTab();
    ItemShop* first = shop->getStock()[0];
    ItemShop* second = shop->getStock()[1];
    ASSERT_TRUE(first->holds(laser));
    ASSERT_TRUE(second->holds(vulcan));
    // From the ship tab the stock comes in from the left: the second item
    // passes the first one's place on its way.
    show(2);
    runFrames(2);
    float x = 0.0f;
    float y = 0.0f;
    centre(first, x, y);
    x += 1024.0f;
    act("show-shop");
    int frames = 0;
    while (!ItemHover::covers(*second, x, y) && frames < 600) {
        runFrames(1);
        ++frames;
    }
    ASSERT_TRUE(ItemHover::covers(*second, x, y)) << "the second item never passed the first one's place";
    hgetest::pushInput(guiinput::mouseEvent(INPUT_MOUSEMOVE, x, y));
    runFrames(600);
    ASSERT_NEAR(mState->getStrip()->getX(), -1024, 2);
    ASSERT_TRUE(ItemHover::covers(*first, x, y));
    ASSERT_EQ(shop->getAppearances().size(), 1u);
    const auto* tooltip = dynamic_cast<const ToolTipFlight*>(shop->getAppearances().front());
    ASSERT_NE(tooltip, nullptr) << shop->getAppearances().front()->getName();
    EXPECT_EQ(tooltip->getName(), "tooltipitemholdshow");
    EXPECT_EQ(tooltip->getSlot(), first) << "the tooltip of the item beside the pointer";
}

// The pointer comes to rest where a stock item will stand while the shop
// still slides in, before the item gets there (from the map it comes from
// the right, from the ship tab from the left): the item slides under the
// resting pointer without a mouse event, and its tooltip opens all the same.
TEST_F(BriefStateTest, AStockItemThatSlidesUnderARestingPointerOpensItsTooltip)
{
    for (int from : {0, 2}) {
        SCOPED_TRACE(from);
        ItemData* laser = nullptr;
        ItemData* vulcan = nullptr;
        openShopOfLaserAndVulcan(laser, vulcan);
        TabShop* shop = mState->getShopTab();
        ItemShop* first = shop->getStock()[0];
        ASSERT_TRUE(first->holds(laser));
        float x = 0.0f;
        float y = 0.0f;
        show(1);
        centre(first, x, y);
        show(from);
        runFrames(2);
        act("show-shop");
        runFrames(30);
        ASSERT_FALSE(ItemHover::covers(*first, x, y)) << "the item is in its place already";
        hgetest::pushInput(guiinput::mouseEvent(INPUT_MOUSEMOVE, x, y));
        runFrames(600);
        ASSERT_NEAR(mState->getStrip()->getX(), -1024, 2);
        ASSERT_TRUE(ItemHover::covers(*first, x, y));
        ASSERT_EQ(shop->getAppearances().size(), 1u) << "no tooltip";
        const auto* tooltip = dynamic_cast<const ToolTipFlight*>(shop->getAppearances().front());
        ASSERT_NE(tooltip, nullptr) << shop->getAppearances().front()->getName();
        EXPECT_EQ(tooltip->getName(), "tooltipitemholdshow");
        EXPECT_EQ(tooltip->getSlot(), first);
    }
}

TEST_F(BriefStateTest, AMissionTakesEveryRecordWithTheStagedOnesBackInTheShop)
{
    ItemData* offer = priced("laser-01", ItemData::kOwnerShop, 100.0f);
    ItemData* goods = record("goods-01");
    ItemData* vulcan = mounted("vulcan-01", MOUNT_CENTER);
    auto lists = std::make_unique<ItemLists>();
    lists->shop = {offer};
    lists->hold = {goods};
    lists->fitted = {vulcan};
    open(std::move(lists), 2, 500);
    TabShop* shop = mState->getShopTab();
    shop->getBuySlots()[0]->put(shop->getStock()[0]->take());

    std::unique_ptr<ItemLists> mission = mState->takeItemsForMission();
    EXPECT_EQ(mission->shop, (std::vector<ItemData*>{offer}));
    EXPECT_EQ(mission->hold, (std::vector<ItemData*>{goods}));
    EXPECT_EQ(mission->fitted, (std::vector<ItemData*>{vulcan}));
    EXPECT_EQ(vulcan->mount, MOUNT_CENTER);
    EXPECT_TRUE(shop->getHoldView()[0]->isEmpty()) << "the view lets go of what left";
    EXPECT_EQ(mState->getShipTab()->fittedNames(), "");
    EXPECT_EQ(mState->getMoney(), 500);
}

TEST_F(BriefStateTest, AClosedMessageBoxGoesOnTheNextPassAndAShownOneStays)
{
    open(std::make_unique<ItemLists>());
    auto* box = new gcn::Container();
    box->setId("msgbox");
    mState->getTop()->add(box);
    runFrames(2);
    EXPECT_EQ(mState->getTop()->findWidgetById("msgbox"), box);
    box->setVisible(false);
    runFrames(1);
    EXPECT_EQ(mState->getTop()->findWidgetById("msgbox"), nullptr);
}

TEST_F(BriefStateTest, SaveProfileWritesTheShipAndTheLaunchersRocketCounts)
{
    ASSERT_TRUE(Profile::append(Profile("pilot")));
    Property::setString("name-profile", "pilot");
    Game::instance()->mDifficulty = 3.7f;

    MissileList rockets;
    for (int quantity : {7, 9}) {
        rockets.push_back(std::make_unique<WeaponDescription>());
        rockets.back()->mQuantity = quantity;
    }
    for (const MissileList* list : {static_cast<const MissileList*>(&rockets), static_cast<const MissileList*>(nullptr)}) {
        auto lists = std::make_unique<ItemLists>();
        lists->fitted = {mounted("laser-01", MOUNT_LEFT), record("radar-01")};
        lists->hold = {priced("goods-01", ItemData::kOwnerPlayer, 120.0f, true)};
        lists->shop = {record("gauss-01", ItemData::kOwnerShop)};
        BriefState state(std::move(lists), 4);
        state.mMoney = 321;
        state.mFaction = "independent";
        state.mDamagedArmor = 12;
        state.mRepairCost = 24;
        state.saveProfile(list);

        const std::vector<Profile> records = Profile::loadAll();
        ASSERT_EQ(records.size(), 1u);
        const Profile& saved = records[0];
        EXPECT_EQ(saved.getMoney(), 321);
        EXPECT_EQ(saved.getMissionCount(), 4);
        EXPECT_EQ(saved.getArmorDamage(), 12);
        EXPECT_EQ(saved.getRepairPrice(), 24);
        EXPECT_EQ(saved.getDifficulty(), 3);
        EXPECT_TRUE(saved.isIndependent());
        EXPECT_EQ(saved.getFittedList(), "laser-01,radar-01");
        EXPECT_EQ(saved.getSecondList(), "gauss-01");
        EXPECT_EQ(saved.getHoldItem(0).name, "goods-01");
        EXPECT_EQ(saved.getMount(0).item, "laser-01");
        EXPECT_EQ(saved.getMount(0).position, "left");
        const std::vector<int> expected = list ? std::vector<int>{7, 9, -1, -1} : std::vector<int>{-1, -1, -1, -1};
        for (std::size_t i = 0; i < 4; ++i)
            EXPECT_EQ(saved.getMissileCount(i), expected[i]) << i;
    }
}

// What the hold has no room for (a fitted record no ship slot takes joins
// the hold first) goes to the shop's stock as sold: the money shows what the
// shop paid, a box drawn over the briefing names the items until its button
// closes it, and the stored pilot keeps them all. A hold of twelve records
// keeps them without a box.
TEST_F(BriefStateTest, WhatTheHoldHasNoRoomForGoesToTheStockAndABoxNamesIt)
{
    ASSERT_TRUE(Profile::append(Profile("pilot")));
    Property::setString("name-profile", "pilot");
    const HTEXTURE boxPicture = ResourceManager::instance()->getSprite("msgbox")->GetTexture();
    const auto boxDrawn = [&] {
        for (const hgetest::DrawCall& call : calls()) {
            if (call.tex == boxPicture)
                return true;
        }
        return false;
    };
    const auto lasers = [] {
        std::vector<ItemData*> hold;
        for (std::size_t i = 0; i < Profile::kHoldSlots; ++i)
            hold.push_back(priced("laser-01", ItemData::kOwnerPlayer, 100.0f, true));
        return hold;
    };

    auto full = std::make_unique<ItemLists>();
    full->hold = lasers();
    BriefState* state = open(std::move(full), 2, 1000);
    EXPECT_EQ(state->getStowed().names, "");
    EXPECT_EQ(state->getStowedBox(), nullptr);
    EXPECT_FALSE(boxDrawn());
    EXPECT_EQ(state->getShopTab()->getMoney(), 1000);

    auto over = std::make_unique<ItemLists>();
    over->fitted = {record("armor-01"), record("armor-03")};
    over->hold = lasers();
    over->hold.push_back(priced("armor-02", ItemData::kOwnerPlayer, 300.0f));
    const int paid = 300 + static_cast<int>(Property::getFloat("armor-03"));
    state = open(std::move(over), 2, 1000);
    EXPECT_EQ(state->getStowed().names, "armor-02, armor-03");
    EXPECT_EQ(state->getShopTab()->getMoney(), 1000 + paid);
    EXPECT_EQ(state->getShopTab()->stockNames(), "armor-02,armor-03");
    EXPECT_EQ(state->getShipTab()->holdItems().size(), Profile::kHoldSlots);
    EXPECT_TRUE(state->getShipTab()->hasFitted(CATEGORY_ARMO));
    const MsgBox* box = state->getStowedBox();
    ASSERT_NE(box, nullptr);
    std::string text = box->getTextBox()->getText();
    std::replace(text.begin(), text.end(), '\n', ' ');
    EXPECT_NE(text.find("armor-02, armor-03"), std::string::npos) << text;
    EXPECT_NE(text.find(std::to_string(paid)), std::string::npos) << text;
    EXPECT_EQ(sounds("show-msg"), 1);
    runFrames(1);
    ASSERT_TRUE(boxDrawn());

    state->saveProfile(nullptr);
    const Profile stored = Profile::loadAll().at(0);
    EXPECT_EQ(stored.getSecondList(), "armor-02,armor-03");
    EXPECT_EQ(stored.getMoney(), 1000 + paid);
    EXPECT_EQ(stored.getFittedList(), "armor-01");
    EXPECT_EQ(stored.getHoldItem(Profile::kHoldSlots - 1).name, "laser-01");

    float x = 0.0f;
    float y = 0.0f;
    centre(box->getButton(), x, y);
    hgetest::pushInput(guiinput::mouseEvent(INPUT_MOUSEMOVE, x, y));
    runFrames(2);
    hgetest::pushInput(guiinput::mouseEvent(INPUT_MBUTTONDOWN, x, y));
    runFrames(2);
    hgetest::pushInput(guiinput::mouseEvent(INPUT_MBUTTONUP, x, y));
    runFrames(400);
    EXPECT_EQ(state->getStowedBox(), nullptr);
    EXPECT_FALSE(boxDrawn());
    EXPECT_EQ(sounds("close-msg"), 1);
}

TEST_F(BriefStateTest, OffHandsTheShipToTheMainMenuOnceBehindFades)
{
    auto lists = std::make_unique<ItemLists>();
    lists->fitted = {mounted("vulcan-01", MOUNT_CENTER), record("radar-01")};
    auto* state = new BriefState(std::move(lists), 2);
    state->mMoney = 700;
    Game* game = Game::instance();
    game->changeState(new FadeInTransition(0.3f, 0.0f), nullptr, state);
    ASSERT_EQ(game->getTopState(), state);

    state->action(gcn::ActionEvent(nullptr, "close-windowtabbed"));
    BaseState* menu = game->getPendingState();
    ASSERT_NE(menu, nullptr);
    auto* mainMenu = dynamic_cast<MainMenuState*>(menu);
    ASSERT_NE(mainMenu, nullptr);
    ASSERT_TRUE(mainMenu->getResult().has_value());
    EXPECT_EQ(mainMenu->getResult()->money, 700);
    EXPECT_EQ(mainMenu->getResult()->missionCount, 2);
    EXPECT_EQ(mainMenu->getResult()->fittedItems, "vulcan-01,radar-01");
    EXPECT_FLOAT_EQ(dynamic_cast<FadeInTransition*>(game->getFadeIn())->getDuration(), 0.3f);
    EXPECT_FLOAT_EQ(dynamic_cast<FadeOutTransition*>(game->getFadeOut())->getDuration(), 0.3f);
    EXPECT_TRUE(state->isLeaving());
    EXPECT_EQ(sounds("btn-click"), 1);
    const auto messages = logMessages();
    EXPECT_NE(std::find(messages.begin(), messages.end(), "briefing closed: level 2, money 700"), messages.end());

    state->action(gcn::ActionEvent(nullptr, "close-windowtabbed"));
    EXPECT_EQ(game->getPendingState(), menu);
    EXPECT_EQ(sounds("btn-click"), 1);
}

TEST_F(BriefStateTest, TheFrameIsDrawnOverTheTabsAndTheShipTabDrawsItsRecords)
{
    auto lists = std::make_unique<ItemLists>();
    lists->fitted = {mounted("vulcan-01", MOUNT_CENTER)};
    open(std::move(lists));
    show(2);
    runFrames(1);
    const HTEXTURE frame = ResourceManager::instance()->getSprite("tab-border")->GetTexture();
    const HTEXTURE ship = ResourceManager::instance()->getSprite("tab-ship")->GetTexture();
    const HTEXTURE gun = ResourceManager::instance()->getSprite("vulcan-01")->GetTexture();
    const auto& drawn = calls();
    auto at = [&](HTEXTURE texture) {
        for (std::size_t i = 0; i < drawn.size(); ++i) {
            if (drawn[i].tex == texture)
                return static_cast<int>(i);
        }
        return -1;
    };
    ASSERT_GE(at(ship), 0);
    ASSERT_GE(at(gun), 0);
    EXPECT_LT(at(ship), at(gun));
    ASSERT_GE(at(frame), 0);
    EXPECT_GT(at(frame), at(gun));
    // The vulcan centred on the centre mount (248, 103, 226 x 226).
    const auto& quad = drawn[static_cast<std::size_t>(at(gun))];
    EXPECT_NEAR((quad.v[0].x + quad.v[2].x) / 2.0f, 248.0f + 113.0f, 1.0f);
    EXPECT_NEAR((quad.v[0].y + quad.v[2].y) / 2.0f, 103.0f + 113.0f, 1.0f);
}

TEST_F(BriefStateTest, AWonMissionLeadsToTheBriefingAndSavesTheCurrentProfile)
{
    ASSERT_TRUE(Profile::append(Profile("pilot")));
    Property::setString("name-profile", "pilot");
    // A game in progress: the mission owns the lists while it runs and its
    // result hands them on.
    const auto flown = [](std::unique_ptr<ItemLists> lists) {
        std::unique_ptr<BaseState> mission(makeMission(std::move(lists), 1, 0, "zet"));
        auto* level = dynamic_cast<LevelState*>(mission.get());
        return level ? std::move(level->mLists) : nullptr;
    };
    auto lists = std::make_unique<ItemLists>();
    ItemData* laser = mounted("laser-01", MOUNT_LEFT);
    lists->fitted = {laser};
    MissionResult won{3, 4321, "zet", true, 30, 60, flown(std::move(lists))};
    ASSERT_NE(won.lists, nullptr);
    std::unique_ptr<BaseState> next(makeStateAfterMission(won));
    auto* briefing = dynamic_cast<BriefState*>(next.get());
    ASSERT_NE(briefing, nullptr);
    EXPECT_EQ(briefing->mLevelNumber, 3);
    EXPECT_EQ(briefing->mDamagedArmor, 30);
    EXPECT_EQ(briefing->mRepairCost, 60);
    const std::vector<Profile> records = Profile::loadAll();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].getMissionCount(), 3);
    EXPECT_EQ(records[0].getMoney(), 4321);
    EXPECT_EQ(records[0].getArmorDamage(), 30);
    EXPECT_EQ(records[0].getMount(0).item, "laser-01") << "the mission's lists came back";
    EXPECT_TRUE(briefing->hasFitted(CATEGORY_WEAPON));

    MissionResult aborted{3, 99, "zet", false, 30, 60, flown(std::make_unique<ItemLists>())};
    next.reset(makeStateAfterMission(aborted));
    briefing = dynamic_cast<BriefState*>(next.get());
    ASSERT_NE(briefing, nullptr);
    EXPECT_EQ(briefing->mMoney, 99);
    EXPECT_EQ(briefing->mDamagedArmor, 0) << "an aborted mission brings no damage";
    EXPECT_EQ(Profile::loadAll()[0].getMoney(), 4321) << "and saves nothing";

    next.reset(makeStateAfterMission(won));
    EXPECT_NE(dynamic_cast<ExitGameState*>(next.get()), nullptr) << "no game in progress: the game ends";
}

TEST_F(BriefStateTest, ALayoutWithoutButtonsGivesEmptyOnesAndAMissingLayoutIsFatal)
{
    // The demo layout without its buttons block.
    std::ifstream in(folder().path() / "data" / "config" / "brief.xml", std::ios::binary);
    std::string layout((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    in.close();
    const std::size_t from = layout.find("<buttons>");
    const std::size_t to = layout.find("</buttons>");
    ASSERT_TRUE(from != std::string::npos && to != std::string::npos);
    layout.erase(from, to + std::string("</buttons>").size() - from);
    folder().writeText("data\\config\\brief.xml", layout);
    open(std::make_unique<ItemLists>());
    EXPECT_EQ(mState->getCurrentTab(), "tab-map");
    mState.reset();

    folder().remove("data\\config\\brief.xml");
    auto state = std::make_unique<BriefState>(std::make_unique<ItemLists>(), 1);
    fatalMessage([&] { state->enter(); });
    const auto messages = logMessages();
    EXPECT_NE(std::find(messages.begin(), messages.end(), "File was not found \"data\\config\\brief.xml\""),
              messages.end());
}

TEST_F(BriefStateTest, TheOpeningAndOffLeadToTheMainMenu)
{
    std::unique_ptr<BaseState> next(makeMainMenu(std::nullopt));
    auto* menu = dynamic_cast<MainMenuState*>(next.get());
    ASSERT_NE(menu, nullptr);
    EXPECT_FALSE(menu->getResult().has_value());

    ShipState result;
    result.money = 55;
    next.reset(makeMainMenu(result));
    menu = dynamic_cast<MainMenuState*>(next.get());
    ASSERT_NE(menu, nullptr) << "off returns to the main menu";
    ASSERT_TRUE(menu->getResult().has_value());
    EXPECT_EQ(menu->getResult()->money, 55);
}

// options.ini "level" starts that mission past the menu. Without a pilot the
// ship is fitted as that mission's quick-start pilot has it (a lone vulcan
// could not bring down the late bosses); a current pilot flies their own.
TEST_F(BriefStateTest, AQuickStartFliesThePresetShipWithoutAPilotAndThePilotsShipWithOne)
{
    struct StartLevel
    {
        ~StartLevel() { LevelWorld::instance()->mStartLevel = 0; }
    } quickStart;
    const auto ship = [] {
        // A mission that ends takes the level world with it.
        LevelWorld::instance()->mStartLevel = 14;
        std::unique_ptr<BaseState> next(makeMainMenu(std::nullopt));
        auto* level = dynamic_cast<LevelState*>(next.get());
        if (!level || !level->mLists)
            return std::string("no mission");
        std::string text = Utils::itemNameList(level->mLists->fitted);
        for (const WeaponMount& mount : Utils::toWeaponMounts(level->mLists->fitted))
            text += " " + mount.item + "@" + mount.position;
        return text;
    };

    EXPECT_EQ(ship(), "engine-01,radar-02,armor-03,launcher-04,shield-03,laser-03,gatling-03,gauss-03"
                      " laser-03@center gatling-03@right gauss-03@left");

    ASSERT_TRUE(Profile::append(Profile("pilot")));
    Property::setString("name-profile", "pilot");
    EXPECT_EQ(ship(), "engine-01,radar-01,armor-01,launcher-01,shield-01,vulcan-01 vulcan-01@center");
}

namespace {

// The screen the briefing is on top of: a close leaves the main menu
// pending behind it instead of entering it.
class BriefLeaveScreen : public BaseState
{
public:
    void enter() override {}
    void leave() override {}
    void update(float) override {}
    void render() override {}
    void logic() override {}
};

// A pilot's ship (laser on the centre mount, a radar), a vulcan in the hold
// and a gauss in the shop.
class BriefPilotTest : public BriefStateTest
{
protected:
    void openPilot()
    {
        mLaser = mounted("laser-01", MOUNT_CENTER);
        mRadar = record("radar-01");
        mVulcan = record("vulcan-02");
        mGauss = priced("gauss-01", ItemData::kOwnerShop, 100.0f);
        auto lists = std::make_unique<ItemLists>();
        lists->fitted = {mLaser, mRadar};
        lists->hold = {mVulcan};
        lists->shop = {mGauss};
        open(std::move(lists), 14, 500);
    }

    ItemData* mLaser = nullptr;
    ItemData* mRadar = nullptr;
    ItemData* mVulcan = nullptr;
    ItemData* mGauss = nullptr;
};

// Each move leaves a record in flight or on the pointer, in no slot, when
// the briefing is left a few frames later.
class BriefLeaveTest : public BriefPilotTest, public testing::WithParamInterface<int>
{
protected:
    void move()
    {
        TabShip* ship = mState->getShipTab();
        TabShop* shop = mState->getShopTab();
        ItemShip* mount = ship->getSlot(CATEGORY_WEAPON, MOUNT_CENTER);
        float x = 0.0f;
        float y = 0.0f;
        switch (GetParam()) {
        case 0:  // the laser dropped into the hold
            show(2);
            drag(mount, ship->getHoldSlots()[1], 5);
            break;
        case 1:  // the vulcan swapped onto the centre mount, the laser flying back
            show(2);
            drag(ship->getHoldSlots()[0], mount, 5);
            break;
        case 2:  // the laser still carried on the pointer
            show(2);
            centre(ship->getHoldSlots()[3], x, y);
            flick(mount, x, y);
            ASSERT_EQ(ship->getDrag()->getItem(), mLaser);
            break;
        case 3:  // the gauss dropped on the buy area
            show(1);
            drag(shop->getStock()[0], shop->getBuyArea(), 5);
            break;
        case 4:  // the vulcan sold and paid for, on its way to the stock
            show(1);
            drag(shop->getHoldView()[0], shop->getSellArea());
            shop->action(gcn::ActionEvent(nullptr, "pay"));
            runFrames(5);
            break;
        default: FAIL() << GetParam();
        }
    }

    static void addNames(std::vector<std::string>& names, const std::string& list)
    {
        std::istringstream in(list);
        for (std::string name; std::getline(in, name, ',');)
            names.push_back(name);
    }
};

}  // namespace

INSTANTIATE_TEST_SUITE_P(Moves, BriefLeaveTest, testing::Range(0, 5));

TEST_P(BriefLeaveTest, OffStoresEveryRecordStillInFlightOrCarriedOnce)
{
    openPilot();
    Game::instance()->changeState(nullptr, nullptr, new BriefLeaveScreen());
    move();
    act("close-windowtabbed");
    auto* menu = dynamic_cast<MainMenuState*>(Game::instance()->getPendingState());
    ASSERT_NE(menu, nullptr);
    ASSERT_TRUE(menu->getResult().has_value());
    const ShipState& stored = *menu->getResult();
    std::vector<std::string> names;
    addNames(names, stored.fittedItems);
    addNames(names, stored.secondItems);
    for (const HoldItem& item : stored.hold)
        names.push_back(item.name);
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"gauss-01", "laser-01", "radar-01", "vulcan-02"}));
    EXPECT_TRUE(mState->getShipTab()->getAppearances().empty());
    EXPECT_TRUE(mState->getShopTab()->getAppearances().empty());
    EXPECT_TRUE(mState->getShipTab()->getDrag()->isEmpty());
    EXPECT_TRUE(mState->getShopTab()->getDrag()->isEmpty());
}

TEST_P(BriefLeaveTest, AMissionTakesEveryRecordStillInFlightOrCarriedOnce)
{
    openPilot();
    move();
    std::unique_ptr<ItemLists> mission = mState->takeItemsForMission();
    // Whatever was still on its way would land after the lists were taken.
    runFrames(300);
    std::vector<ItemData*> taken;
    for (const auto* list : {&mission->fitted, &mission->hold, &mission->shop})
        taken.insert(taken.end(), list->begin(), list->end());
    std::vector<ItemData*> expected{mLaser, mRadar, mVulcan, mGauss};
    std::sort(taken.begin(), taken.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(taken, expected);
    for (const ItemHold* slot : mState->getShipTab()->getHoldSlots())
        EXPECT_TRUE(slot->isEmpty());
    EXPECT_EQ(mState->getShipTab()->fittedNames(), "");
    EXPECT_EQ(mState->getShopTab()->stockNames(), "");
}

// The shop is left (a tab button by the keyboard) while the button still
// holds an item picked up from the sell area: it goes back there before the
// staged records return to the hold's view, and a later release changes
// nothing.
TEST_F(BriefPilotTest, LeavingTheShopWithAnItemOnThePointerPutsItBackBeforeTheStagedOnesReturn)
{
    openPilot();
    slide("show-shop");
    TabShop* shop = mState->getShopTab();
    drag(shop->getHoldView()[0], shop->getSellArea());
    ASSERT_TRUE(shop->getSellSlots()[0]->holds(mVulcan));
    float x = 0.0f;
    float y = 0.0f;
    centre(shop->getStock()[5], x, y);
    flick(shop->getSellSlots()[0], x, y);
    ASSERT_EQ(shop->getDrag()->getItem(), mVulcan);

    slide("show-map");
    EXPECT_TRUE(shop->getDrag()->isEmpty());
    EXPECT_TRUE(shop->getSellSlots()[0]->isEmpty());
    EXPECT_TRUE(shop->getHoldView()[0]->holds(mVulcan));
    letGo(x, y);
    EXPECT_TRUE(shop->getSellSlots()[0]->isEmpty());
    EXPECT_TRUE(shop->getHoldView()[0]->holds(mVulcan));
}

// The map's start and Off in one frame: the first is the way out, and the
// second neither replaces the next screen nor touches the ship it took.
TEST_F(BriefPilotTest, TheMapsStartAndOffInOneFrameLeaveOnce)
{
    for (const bool offFirst : {false, true}) {
        SCOPED_TRACE(offFirst ? "off, then the portal" : "the portal, then off");
        auto lists = std::make_unique<ItemLists>();
        lists->fitted = {record("engine-01"), record("radar-01"), mounted("vulcan-01", MOUNT_CENTER)};
        lists->hold = {record("armor-02")};
        open(std::move(lists), 14, 900);
        Game* game = Game::instance();
        game->changeState(nullptr, nullptr, new BriefLeaveScreen());
        const auto portal = [this] { mState->getMapTab()->action(gcn::ActionEvent(nullptr, "toPortal")); };
        const std::size_t logStart = logMessages().size();
        const std::string fitted = mState->getShipTab()->fittedNames();
        ASSERT_NE(fitted.find("engine-01"), std::string::npos);

        if (offFirst)
            act("close-windowtabbed");
        else
            portal();
        BaseState* next = game->getPendingState();
        ASSERT_NE(next, nullptr);
        EXPECT_EQ(dynamic_cast<MainMenuState*>(next) != nullptr, offFirst);
        if (offFirst)
            portal();
        else
            act("close-windowtabbed");
        EXPECT_EQ(game->getPendingState(), next) << "a second screen was asked for";

        if (offFirst) {
            // The ship the menu stores is the one the map left alone.
            const ShipState& stored = *dynamic_cast<MainMenuState*>(next)->getResult();
            EXPECT_EQ(stored.fittedItems, fitted);
            ASSERT_EQ(stored.hold.size(), 1u);
            EXPECT_EQ(stored.hold[0].name, "armor-02");
            EXPECT_EQ(mState->getShipTab()->fittedNames(), fitted);
        } else {
            const auto messages = logMessages();
            EXPECT_EQ(std::count_if(messages.begin() + static_cast<std::ptrdiff_t>(logStart), messages.end(),
                                    [](const std::string& line) { return line.starts_with("briefing closed"); }),
                      0);
        }
        Game::destroy();
    }
}

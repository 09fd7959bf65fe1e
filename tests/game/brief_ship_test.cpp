// The ship-fitting tab, driven through the GUI's input as a player drives
// it: fitting from the hold, swaps, the radar, stacking, refusals, the
// tooltip's delay and the armour repair.
#include "brief_support.h"

#include "brief/itemdrag.h"
#include "brief/itemhold.h"
#include "brief/itemship.h"
#include "brief/itemshop.h"
#include "brief/radarlistener.h"
#include "brief/tabship.h"
#include "brief/tabshop.h"
#include "helper/profile.h"
#include "hge/hgesprite.h"
#include "level/bararmo.h"
#include "widget/imagebutton.h"
#include "widget/simpleimagebutton.h"

#include <guichan/actionevent.hpp>

#include <algorithm>
#include <vector>

namespace {

// Every call is kept in order, null included, so comparing the whole list also exposes a repeated
// or superfluous notification.
struct RadarSpy : RadarListener
{
    void setRadarItem(const ItemData* radar) override { heard.push_back(radar); }
    std::vector<const ItemData*> heard;
};

// The tests push mouse input through the GUI and then compare record pointers in the ship tab, the
// shop tab and the drag. openShip gives them a known starting fit, and the pointers stay usable
// for identity checks after the records have been handed over.
class BriefShipTest : public BriefTest
{
protected:
    // A ship with the vulcan on the centre mount, the first armour and the
    // first radar; the hold as given.
    TabShip* openShip(std::vector<ItemData*> hold, int money = 0, int damage = 0, int cost = 0)
    {
        auto lists = std::make_unique<ItemLists>();
        // The records go to the briefing along with the lists. Tests that need one later keep the
        // raw pointer but must not delete it.
        lists->fitted = {mounted("vulcan-01", MOUNT_CENTER), record("armor-01"), record("radar-01")};
        lists->hold = std::move(hold);
        open(std::move(lists), 1, money, damage, cost);
        // Page 2 is the ship tab and page 1 the shop; the frame lets the change take effect before
        // any input arrives.
        show(2);
        runFrames(1);
        return mState->getShipTab();
    }

    // Searches the shop's view of the player's hold for this very record, so a different record
    // with the same id does not count.
    static bool shows(const TabShop* shop, const ItemData* item)
    {
        for (const ItemShop* slot : shop->getHoldView()) {
            if (slot->holds(item))
                return true;
        }
        return false;
    }
};

}  // namespace

TEST_F(BriefShipTest, AWeaponDroppedOnAnEmptyMountIsFittedAndLeavesTheShopsHoldView)
{
    ItemData* laser = record("laser-01");
    TabShip* ship = openShip({laser});
    TabShop* shop = mState->getShopTab();
    // Checked before the drag, so that its absence afterwards proves the shop was told and not
    // that it never had the laser.
    ASSERT_TRUE(shows(shop, laser));
    ItemShip* left = ship->getSlot(CATEGORY_WEAPON, MOUNT_LEFT);

    drag(ship->getHoldSlots()[0], left);
    EXPECT_EQ(sounds("item"), 1) << "picked up from the hold";
    EXPECT_EQ(sounds("put-item-to-ship"), 1);
    EXPECT_EQ(left->getItem(), laser);
    EXPECT_TRUE(ship->getHoldSlots()[0]->isEmpty());
    EXPECT_FALSE(shows(shop, laser));
    // Nothing may still be in flight or open: the mount was empty, so no old item has to travel
    // back.
    EXPECT_TRUE(ship->getAppearances().empty());
}

TEST_F(BriefShipTest, AWeaponDroppedOnAFittedMountSwapsAndTheOldOneFliesToTheSource)
{
    ItemData* laser = record("laser-01");
    TabShip* ship = openShip({laser});
    ItemShip* centre = ship->getSlot(CATEGORY_WEAPON, MOUNT_CENTER);
    ItemData* vulcan = centre->getItem();

    drag(ship->getHoldSlots()[0], centre);
    EXPECT_EQ(centre->getItem(), laser);
    // The hold slot had only the laser, so the pick-up left it empty and the vulcan can land
    // there.
    EXPECT_EQ(ship->getHoldSlots()[0]->getItem(), vulcan);
    EXPECT_TRUE(shows(mState->getShopTab(), vulcan)) << "the shop hears of the landing in the hold";
    EXPECT_FALSE(shows(mState->getShopTab(), laser));
    // The names follow the order of the ship's slots, with the new weapon in the place of the old
    // one.
    EXPECT_EQ(ship->fittedNames(), "laser-01,armor-01,radar-01");
}

TEST_F(BriefShipTest, ASwapThatWouldMixTwoItemsInOneStackIsRefused)
{
    ItemData* first = record("laser-01");
    ItemData* second = record("laser-01");
    // Both lasers share an id and so stack in hold slot 0. Lifting one leaves the other behind,
    // and the vulcan from the mount would have to land on it.
    TabShip* ship = openShip({first, second});
    ItemShip* centre = ship->getSlot(CATEGORY_WEAPON, MOUNT_CENTER);
    ItemData* vulcan = centre->getItem();
    ASSERT_EQ(ship->getHoldSlots()[0]->getCount(), 2u);

    drag(ship->getHoldSlots()[0], centre);
    EXPECT_EQ(sounds("error-put-item"), 1);
    // A refused swap must leave both sides as they were: the vulcan never leaves its mount.
    EXPECT_EQ(centre->getItem(), vulcan);
    EXPECT_EQ(ship->getHoldSlots()[0]->getCount(), 2u) << "the laser flew back to its stack";
}

TEST_F(BriefShipTest, TheRadarMovedToTheHoldClearsTheMapsRadarAndBackSetsIt)
{
    TabShip* ship = openShip({});
    RadarSpy spy;
    // The spy is attached after the radar has been fitted, so its list holds only what the drags
    // cause.
    ship->setRadarListener(&spy);
    ItemShip* radarSlot = ship->getSlot(CATEGORY_RADAR);
    ItemData* radar = radarSlot->getItem();

    drag(radarSlot, ship->getHoldSlots()[3]);
    EXPECT_EQ(sounds("get-item-from-ship"), 1);
    EXPECT_TRUE(ship->getHoldSlots()[3]->holds(radar));
    // Exactly one call with null is expected: taking the radar out reports its loss once.
    EXPECT_EQ(spy.heard, (std::vector<const ItemData*>{nullptr}));
    EXPECT_FALSE(ship->hasFitted(CATEGORY_RADAR));

    drag(ship->getHoldSlots()[3], radarSlot);
    EXPECT_EQ(radarSlot->getItem(), radar);
    EXPECT_EQ(spy.heard, (std::vector<const ItemData*>{nullptr, radar}));
}

TEST_F(BriefShipTest, AnItemOnAStackOfItsKindJoinsItAndAWrongDropFliesBack)
{
    ItemData* goods = record("goods-01");
    ItemData* more = record("goods-01");
    ItemData* armour = record("armor-02");
    // The records fill the hold in order: goods in slot 0, armour in slot 1, laser in slot 2. Slot
    // 5 is still free for the second goods.
    TabShip* ship = openShip({goods, armour, record("laser-01")});
    // The second goods sits apart: put it into a slot of its own first.
    ship->getHoldSlots()[5]->put(more);
    // A slot takes no mouse input while its icon shrinks, which lasts about 0.38 s. These 150
    // frames of 4 ms make 0.6 s, so the drag can pick the item up.
    runFrames(150);

    drag(ship->getHoldSlots()[5], ship->getHoldSlots()[0]);
    EXPECT_EQ(sounds("error-put-item"), 1) << "joining a stack sounds like a refusal";
    EXPECT_EQ(ship->getHoldSlots()[0]->getCount(), 2u);
    EXPECT_TRUE(ship->getHoldSlots()[5]->isEmpty());

    drag(ship->getHoldSlots()[1], ship->getSlot(CATEGORY_ENGINE));
    // The sound count runs on through the test, so each refusal adds one to the figure before it.
    EXPECT_EQ(sounds("error-put-item"), 2);
    EXPECT_TRUE(ship->getHoldSlots()[1]->holds(armour));
    EXPECT_TRUE(ship->getSlot(CATEGORY_ENGINE)->isEmpty());

    // This point lies over no slot, so there is no target to ask and the armour returns to where
    // it came from.
    drag(ship->getHoldSlots()[1], 620.0f, 60.0f);
    EXPECT_EQ(sounds("error-put-item"), 3) << "empty space";
    EXPECT_TRUE(ship->getHoldSlots()[1]->holds(armour));
}

TEST_F(BriefShipTest, TheTooltipOpensAfterFourTenthsOfASecondAtRestAndADragDeletesIt)
{
    TabShip* ship = openShip({record("laser-01")});
    float x = 0.0f;
    float y = 0.0f;
    centre(ship->getHoldSlots()[0], x, y);
    hgetest::pushInput(guiinput::mouseEvent(INPUT_MOUSEMOVE, x, y));
    // 90 frames of 4 ms are 0.36 s, just short of the 0.4 s the tooltip waits.
    runFrames(90);
    // A move of 2 px within the same slot is enough to restart the wait. After the next 90 frames
    // the pointer has been over the slot for 0.72 s but at rest for only 0.36 s.
    hgetest::pushInput(guiinput::mouseEvent(INPUT_MOUSEMOVE, x + 2.0f, y));
    runFrames(90);
    EXPECT_TRUE(ship->getAppearances().empty()) << "a move restarts the wait";
    // 110 frames at rest now make 0.44 s, which is past the wait.
    runFrames(20);
    ASSERT_EQ(ship->getAppearances().size(), 1u);
    EXPECT_EQ(ship->getAppearances().front()->getName(), "tooltipitemholdshow");
    EXPECT_EQ(sounds("open-tooltip"), 1);

    hgetest::pushInput(guiinput::mouseEvent(INPUT_MBUTTONDOWN, x + 2.0f, y));
    runFrames(1);
    // The drag begins with a move while the button is held, not with the press alone.
    hgetest::pushInput(guiinput::mouseEvent(INPUT_MOUSEMOVE, x - 3.0f, y));
    runFrames(1);
    EXPECT_TRUE(ship->getAppearances().empty());
    EXPECT_EQ(sounds("close-tooltip"), 0) << "no closing animation";
    EXPECT_FALSE(ship->getDrag()->isEmpty());
    // The button is released over the source slot and the laser gets time to settle, so the test
    // does not end in the middle of a drag.
    hgetest::pushInput(guiinput::mouseEvent(INPUT_MBUTTONUP, x, y));
    runFrames(200);
}

// Resting over another filled slot with a part on the pointer until that
// slot's tooltip is due, then letting go: the release still ends the drag,
// the part flies back and nothing is lost.
TEST_F(BriefShipTest, ALetGoAfterRestingOverAFilledSlotStillEndsTheDrag)
{
    struct Case
    {
        const char* over;
        int category;
        // Categories other than weapons have a single slot and pass 3 here; the goods row's value
        // is not used to find its target.
        int mount;
    };
    const Case cases[] = {
        {"shield", CATEGORY_SHIELD, 3},
        {"radar", CATEGORY_RADAR, 3},
        {"centre gun", CATEGORY_WEAPON, MOUNT_CENTER},
        {"hold's goods", CATEGORY_GOODS, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.over);
        auto lists = std::make_unique<ItemLists>();
        lists->fitted = {mounted("vulcan-01", MOUNT_CENTER), record("armor-01"), record("radar-01"),
                         record("shield-01"), record("engine-01")};
        ItemData* goods = record("goods-01");
        lists->hold = {goods};
        open(std::move(lists));
        show(2);
        runFrames(1);
        TabShip* ship = mState->getShipTab();
        ItemShip* engineSlot = ship->getSlot(CATEGORY_ENGINE);
        const ItemData* engine = engineSlot->getItem();
        const gcn::Widget* over = ship->getSlot(c.category, c.mount);
        // Goods have no ship slot, so this row points at the hold slot where the goods lie.
        if (c.category == CATEGORY_GOODS)
            over = ship->getHoldSlots()[0];
        float x = 0.0f;
        float y = 0.0f;
        centre(over, x, y);

        // The sound count carries over from one case to the next, so each case compares with its
        // own starting value.
        const int opened = sounds("open-tooltip");
        // flick presses on the engine slot and moves to the target without letting go; letGo below
        // sends the release separately. drag would do both and leave no time to rest in between.
        flick(engineSlot, x, y);
        ASSERT_FALSE(ship->getDrag()->isEmpty());
        // 0.6 s at rest exceeds the 0.4 s wait, so the tooltip opens while the engine is still on
        // the pointer.
        runFrames(150);
        ASSERT_EQ(sounds("open-tooltip"), opened + 1) << "the tooltip under the pointer opened";
        letGo(x, y);
        EXPECT_EQ(engineSlot->getItem(), engine) << "the engine flew back";
        EXPECT_TRUE(ship->getDrag()->isEmpty());
        // The names come in slot order, not in the order of the fitted list, where the radar stood
        // before the shield.
        EXPECT_EQ(ship->fittedNames(), "vulcan-01,armor-01,shield-01,radar-01,engine-01");
        EXPECT_EQ(ship->holdItems(), (std::vector<ItemData*>{goods}));

        // The next drag is not held up by anything left behind.
        drag(engineSlot, ship->getHoldSlots()[3]);
        EXPECT_TRUE(ship->getHoldSlots()[3]->holds(engine));
        EXPECT_FALSE(ship->hasFitted(CATEGORY_ENGINE));
    }
}

// Each percent of armour costs 2, and a repair goes as far as the money reaches. The three cases
// cover enough money, too little, and less than one percent costs.
TEST_F(BriefShipTest, RepairBuysTwoUnitsOfMoneyAPercent)
{
    struct Case
    {
        int money;
        int damage;
        int cost;
        int moneyAfter;
        int costAfter;
        int percentAfter;
    };
    // With 60 in hand and a cost of 100, all 60 is spent on 30 percent: the bar goes from 50 to
    // 80, the cost falls to 40 and the damage to 20. With 1 in hand not even one percent can be
    // paid for, so nothing changes.
    for (const Case& c : {Case{150, 50, 100, 50, 0, 100}, Case{60, 50, 100, 0, 40, 80}, Case{1, 50, 100, 1, 100, 50}}) {
        SCOPED_TRACE(c.money);
        TabShip* ship = openShip({}, c.money, c.damage, c.cost);
        ASSERT_EQ(ship->getArmourBar()->getPercent(), 50);
        ship->action(gcn::ActionEvent(ship->getRepairButton(), "repair"));
        // The action only starts the repair; 800 frames of 4 ms give it 3.2 s to finish before the
        // results are read.
        runFrames(800);
        EXPECT_EQ(mState->getShopTab()->getMoney(), c.moneyAfter);
        EXPECT_EQ(ship->getCostText(), std::to_string(c.costAfter));
        // The stored properties must agree with the text on the tab, not just the display.
        EXPECT_EQ(Property::getInt("cost-repair-armor"), c.costAfter);
        EXPECT_EQ(Property::getInt("damaged-armor"), c.costAfter / 2) << "the cost stays twice the damage";
        EXPECT_NEAR(ship->getArmourBar()->getPercent(), c.percentAfter, 1);
    }
}

TEST_F(BriefShipTest, AFullBarDisablesTheRepairButtonWhichThenStaysSilent)
{
    TabShip* ship = openShip({}, 500, 0, 0);
    EXPECT_FALSE(ship->getRepairButton()->isEnabled());
    float x = 0.0f;
    float y = 0.0f;
    centre(ship->getRepairButton(), x, y);
    hgetest::pushInput(guiinput::mouseEvent(INPUT_MOUSEMOVE, x, y));
    runFrames(2);
    EXPECT_EQ(sounds("btn-hover"), 0);
    // Calling action directly bypasses the disabled button, so the handler itself has to refuse:
    // no money is taken and no click is heard.
    ship->action(gcn::ActionEvent(ship->getRepairButton(), "repair"));
    EXPECT_EQ(mState->getShopTab()->getMoney(), 500);
    EXPECT_EQ(sounds("btn-click"), 0);
}

TEST_F(BriefShipTest, FittedNamesJoinTheFilledSlotsWeaponsFirst)
{
    auto lists = std::make_unique<ItemLists>();
    // The radar is listed first on purpose, so that the order of the names can only come from the
    // slots.
    lists->fitted = {record("radar-01"), mounted("vulcan-01", MOUNT_CENTER)};
    open(std::move(lists));
    EXPECT_EQ(mState->getShipTab()->fittedNames(), "vulcan-01,radar-01");
    const std::vector<WeaponMount> mounts = mState->getShipTab()->weaponMounts();
    // Only filled mounts are reported, so the empty left and right ones do not appear.
    ASSERT_EQ(mounts.size(), 1u);
    EXPECT_EQ(mounts[0].item, "vulcan-01");
    EXPECT_EQ(mounts[0].position, "center");
}

// Nothing is thrown away for want of a ship slot: a second radar, and a
// record the tab is handed later for a slot already filled, go to the hold.
TEST_F(BriefShipTest, ARecordNoShipSlotTakesIsKeptInTheHold)
{
    auto lists = std::make_unique<ItemLists>();
    ItemData* spare = record("radar-01");
    lists->fitted = {record("radar-01"), spare};
    open(std::move(lists));
    TabShip* ship = mState->getShipTab();
    EXPECT_TRUE(ship->hasFitted(CATEGORY_RADAR));
    EXPECT_EQ(ship->holdItems(), (std::vector<ItemData*>{spare}));

    // The id differs from that of the fitted radar, so this also shows that a later record does
    // not replace the one already in the slot.
    ItemData* second = record("radar-02");
    std::vector<ItemData*> late = {second};
    ship->placeFittedItems(late);
    EXPECT_EQ(ship->holdItems(), (std::vector<ItemData*>{spare, second}));
    const auto messages = logMessages();
    // The warning would mean that neither ship nor hold took a record. Both spares found a place,
    // so it must not appear.
    EXPECT_EQ(std::count_if(messages.begin(), messages.end(),
                            [](const std::string& line) { return line.starts_with("WARNING: No free slot"); }),
              0);
}

// The hold keeps as many records as a pilot's record stores, stacked or
// not: a fitted item dragged into a hold that has them all flies back to
// the ship, one dragged into a hold with room lands.
TEST_F(BriefShipTest, AFittedItemDraggedIntoAHoldWithoutRoomFliesBack)
{
    // The two cases sit on either side of the limit: one record short of it, where exactly one
    // more fits, and the limit itself.
    for (std::size_t records : {Profile::kHoldSlots - 1, Profile::kHoldSlots}) {
        SCOPED_TRACE(records);
        std::vector<ItemData*> hold;
        // Equal ids stack in slot 0 and leave the other slots empty. A refusal therefore comes
        // from the number of records, not from a lack of free slots.
        for (std::size_t i = 0; i < records; ++i)
            hold.push_back(record("laser-01"));
        TabShip* ship = openShip(hold);
        ASSERT_EQ(ship->getHoldSlots()[0]->getCount(), records);
        const int refusals = sounds("error-put-item");
        drag(ship->getSlot(CATEGORY_ARMO), ship->getHoldSlots()[3]);
        const bool room = records < Profile::kHoldSlots;
        // Fitted and landed are opposites: the armour is either still on the ship or in hold slot
        // 3, never in both or neither.
        EXPECT_EQ(ship->hasFitted(CATEGORY_ARMO), !room);
        EXPECT_EQ(ship->getHoldSlots()[3]->isEmpty(), !room);
        EXPECT_EQ(ship->holdItems().size(), room ? records + 1 : records);
        EXPECT_EQ(sounds("error-put-item"), refusals + (room ? 0 : 1));
    }
}

// Every ship slot shows a socket where a drop lands on it, so a free mount
// is there to be seen; a gun bought in the shop goes onto the free left
// mount dropped on that socket.
TEST_F(BriefShipTest, EveryFreeSlotShowsASocketWhereADropLandsOnIt)
{
    // The vulcan, armour and radar are fitted here, but the check reads the tab's background
    // picture and not the screen, so their icons cannot hide a socket.
    TabShip* ship = openShip({});
    hgeSprite* background = ResourceManager::instance()->getSprite("tab-ship");
    int width = 0;
    int height = 0;
    std::vector<unsigned char> rgba;
    ASSERT_TRUE(hgetest::textureImage(background->GetTexture(), width, height, rgba));
    const struct
    {
        int category;
        int mount;
    } slots[] = {{CATEGORY_WEAPON, MOUNT_LEFT}, {CATEGORY_WEAPON, MOUNT_CENTER}, {CATEGORY_WEAPON, MOUNT_RIGHT},
                 {CATEGORY_ARMO, 3},           {CATEGORY_DRONE, 3},            {CATEGORY_LAUNCHER, 3},
                 {CATEGORY_RADAR, 3},          {CATEGORY_SHIELD, 3},           {CATEGORY_ENGINE, 3}};
    for (const auto& entry : slots) {
        const ItemShip* slot = ship->getSlot(entry.category, entry.mount);
        ASSERT_NE(slot, nullptr);
        // The middle of the slot in the tab's coordinates. The same point is used to read the
        // background texture, so the picture has to match the tab pixel for pixel from its
        // top-left corner.
        const int x = slot->getX() + slot->getWidth() / 2;
        const int y = slot->getY() + slot->getHeight() / 2;
        SCOPED_TRACE("slot " + std::to_string(entry.category) + "/" + std::to_string(entry.mount) + " at " +
                     std::to_string(x) + "," + std::to_string(y));
        EXPECT_EQ(ship->getWidgetAt(x, y), slot) << "another slot covers the socket";
        // Both bounds must hold before the index below is formed, otherwise it would read another
        // row or beyond the buffer.
        ASSERT_LT(x, width);
        ASSERT_LT(y, height);
        // Rows follow one another with four bytes per texel: in a picture 100 wide, x 3 and y 2
        // give (2 * 100 + 3) * 4 = 812.
        const unsigned char* texel = &rgba[(static_cast<std::size_t>(y) * width + x) * 4];
        // Red, green and blue are packed into one number, so 0x0f, 0x25 and 0x38 must all match
        // exactly; alpha is not compared.
        EXPECT_EQ(texel[0] << 16 | texel[1] << 8 | texel[2], 0x0f2538) << "no socket drawn";
    }
}

TEST_F(BriefShipTest, AGunBoughtInTheShopGoesOntoTheFreeLeftMount)
{
    auto lists = std::make_unique<ItemLists>();
    lists->fitted = {mounted("vulcan-01", MOUNT_CENTER)};
    // The price is below the 7500 the pilot starts with, so paying leaves 7500 - 5000 = 2500.
    lists->shop = {priced("laser-01", ItemData::kOwnerShop, 5000.0f)};
    open(std::move(lists), 2, 7500);
    show(1);
    runFrames(1);
    TabShop* shop = mState->getShopTab();
    // Buying takes two steps: the drag only puts the laser into a buy slot, and the pay action
    // completes the purchase.
    drag(shop->getStock()[0], shop->getBuySlots()[0]);
    shop->action(gcn::ActionEvent(shop->getPayButton(), "pay"));
    // The purchase needs time to run its course; the money and the hold are read only after these
    // 1.6 s.
    runFrames(400);
    ASSERT_EQ(shop->getMoney(), 2500);

    show(2);
    runFrames(1);
    TabShip* ship = mState->getShipTab();
    ItemShip* left = ship->getSlot(CATEGORY_WEAPON, MOUNT_LEFT);
    // Buying must not fit the gun by itself: it waits in the hold until the player drags it.
    ASSERT_TRUE(left->isEmpty());
    // The record is read from the hold after the purchase, so the test does not rely on the shop
    // handing over the same object it had in stock.
    const ItemData* laser = ship->getHoldSlots()[0]->getItem();
    ASSERT_NE(laser, nullptr);
    drag(ship->getHoldSlots()[0], left);
    EXPECT_EQ(left->getItem(), laser);
    EXPECT_EQ(sounds("put-item-to-ship"), 1);
    EXPECT_TRUE(ship->getHoldSlots()[0]->isEmpty());
}

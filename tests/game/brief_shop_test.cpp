// The shop tab, driven through the GUI's input: staging sales and
// purchases, the balance, paying, the prices a trade leaves, the fly-ins, and
// what a drop on the wrong place does.
#include "brief_support.h"

#include "appearance/gobackappearance.h"
#include "brief/itembuy.h"
#include "brief/itemdrag.h"
#include "brief/itemhold.h"
#include "brief/itemsell.h"
#include "brief/itemshop.h"
#include "brief/itemslots.h"
#include "brief/tabship.h"
#include "brief/tabshop.h"
#include "helper/money.h"
#include "widget/simpleimagebutton.h"
#include "widget/textbox.h"
#include "window/msgbox.h"

#include <guichan/actionevent.hpp>

#include <algorithm>
#include <vector>

namespace {

// Each test brings the shop up through openShop and works on the TabShop it returns. Tests that
// loop over cases call openShop again for every pass and fetch the shop, its slots and its areas
// anew, so nothing staged in one case leaks into the next.
class BriefShopTest : public BriefTest
{
protected:
    // The lists move into an ItemLists that open takes over, while the test keeps plain pointers
    // to the records for its later checks. The tab must be shown and a frame run before a test
    // drags, because drags aim at places on the screen.
    TabShop* openShop(std::vector<ItemData*> hold, std::vector<ItemData*> stock, int money)
    {
        auto lists = std::make_unique<ItemLists>();
        lists->hold = std::move(hold);
        lists->shop = std::move(stock);
        open(std::move(lists), 2, money);
        show(1);
        runFrames(1);
        return mState->getShopTab();
    }

    // Sends the button's action straight to the tab instead of clicking it, then runs enough
    // frames for the fly-ins to land. A test that wants to look at the slots while records are
    // still flying has to send the action itself.
    void pay()
    {
        TabShop* shop = mState->getShopTab();
        shop->action(gcn::ActionEvent(shop->getPayButton(), "pay"));
        runFrames(400);
    }

    // Counts occupied slots, not records: a slot with a stack of three adds one.
    static int filled(const std::vector<ItemHold*>& slots)
    {
        int count = 0;
        for (const ItemHold* slot : slots)
            count += slot->isEmpty() ? 0 : 1;
        return count;
    }
};

}  // namespace

TEST_F(BriefShopTest, StagedRecordsShowTheBalanceAndPayTradesWhenTheMoneyCoversIt)
{
    // The sale brings 40 and the purchase costs 100, so the trade needs 60 from the purse. With 50
    // it is refused; with 60 it is paid and leaves exactly 0, which pins the limit as "at least",
    // not "more than".
    for (int money : {50, 60}) {
        SCOPED_TRACE(money);
        ItemData* mine = priced("vulcan-01", ItemData::kOwnerPlayer, 40.0f, true);
        ItemData* offer = priced("laser-01", ItemData::kOwnerShop, 100.0f);
        TabShop* shop = openShop({mine}, {offer}, money);
        drag(shop->getHoldView()[0], shop->getSellArea());
        EXPECT_TRUE(shop->getSellSlots()[0]->holds(mine)) << "the area's first free slot";
        EXPECT_EQ(shop->getSumText(), "+40");
        drag(shop->getStock()[0], shop->getBuyArea());
        EXPECT_TRUE(shop->getBuySlots()[0]->holds(offer));
        EXPECT_EQ(shop->getSumText(), "-60");

        pay();
        // The refused pass ends here with its trade still staged. It also leaves the count of
        // "pay" at zero, which is why the second pass can expect exactly one.
        if (money == 50) {
            EXPECT_EQ(sounds("pay-error"), 1);
            EXPECT_EQ(shop->getMoney(), 50);
            EXPECT_TRUE(shop->getBuySlots()[0]->holds(offer));
            continue;
        }
        EXPECT_EQ(sounds("pay"), 1);
        EXPECT_EQ(shop->getMoney(), 0);
        EXPECT_EQ(shop->getMoneyText(), "0");
        EXPECT_EQ(shop->getSumText(), "0");
        EXPECT_EQ(offer->owner, ItemData::kOwnerPlayer);
        // What the player bought is now worth half to the shop: 100 becomes 50.
        EXPECT_FLOAT_EQ(offer->price, 50.0f);
        EXPECT_EQ(mine->owner, ItemData::kOwnerShop);
        // What the player sold is offered at double: 40 becomes 80.
        EXPECT_FLOAT_EQ(mine->price, 80.0f);
        // The test leaves open whether the sold record lands in the slot the purchase emptied or
        // in the one beside it.
        EXPECT_TRUE(shop->getStock()[0]->holds(mine) || shop->getStock()[1]->holds(mine));
        const std::vector<ItemData*> hold = mState->getShipTab()->holdItems();
        EXPECT_EQ(hold, (std::vector<ItemData*>{offer})) << "the ship's hold follows the trade";
    }
}

TEST_F(BriefShopTest, ATradeRoundsTheResalePriceDownAndBuysItBackAtTwiceIt)
{
    // Odd prices make the rounding visible: 75 halves to 37.5 and must come out as 37, while 37
    // doubles to 74 without a remainder.
    ItemData* mine = priced("vulcan-01", ItemData::kOwnerPlayer, 37.0f, true);
    ItemData* offer = priced("laser-01", ItemData::kOwnerShop, 75.0f);
    TabShop* shop = openShop({mine}, {offer}, 1000);
    // Both records go to slots other than the first, so paying has to collect from the whole row
    // and not just from its start.
    drag(shop->getHoldView()[0], shop->getSellSlots()[2]);
    drag(shop->getStock()[0], shop->getBuySlots()[1]);
    pay();
    EXPECT_FLOAT_EQ(offer->price, 37.0f);
    EXPECT_TRUE(offer->isResalePrice);
    EXPECT_FLOAT_EQ(mine->price, 74.0f);
    EXPECT_FALSE(mine->isResalePrice);
    // The purse moves by the prices as they stood before the trade, 1000 + 37 - 75 = 962, not by
    // the new ones of 74 and 37.
    EXPECT_EQ(shop->getMoney(), 1000 + 37 - 75);
}

TEST_F(BriefShopTest, ThreeEqualPurchasesLandInThreeSlotsAndJoinTheShipsHoldAsOneStack)
{
    // Same name, owner and price, so the three share one stock slot as a stack.
    std::vector<ItemData*> stock;
    for (int i = 0; i < 3; ++i)
        stock.push_back(priced("goods-01", ItemData::kOwnerShop, 10.0f));
    TabShop* shop = openShop({}, stock, 1000);
    ASSERT_EQ(shop->getStock()[0]->getCount(), 3u);
    // The source stays slot 0 on each pass: a drag takes one record off the stack, and the rest
    // remain there for the next.
    for (int i = 0; i < 3; ++i)
        drag(shop->getStock()[0], shop->getBuySlots()[0]);
    ASSERT_EQ(shop->getBuySlots()[0]->getCount(), 3u);

    // pay() would run past the landing, so the action is sent by hand and the frames are split to
    // look at the hold's view before anything arrives.
    shop->action(gcn::ActionEvent(shop->getPayButton(), "pay"));
    runFrames(100);
    EXPECT_EQ(shop->getHoldView()[0]->getCount(), 0u) << "the fly-ins wait 0.45 s";
    runFrames(400);
    // The shop's view of the hold gives each purchase a slot of its own, while the ship's hold,
    // checked next, stacks the same three records in one slot.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(shop->getHoldView()[i]->getCount(), 1u) << i;
    EXPECT_EQ(mState->getShipTab()->getHoldSlots()[0]->getCount(), 3u);
    EXPECT_EQ(shop->getMoney(), 970);
}

TEST_F(BriefShopTest, PayWithNothingStagedFailsAndAnEvenTradeGoesThrough)
{
    ItemData* mine = priced("vulcan-01", ItemData::kOwnerPlayer, 50.0f, true);
    ItemData* offer = priced("laser-01", ItemData::kOwnerShop, 50.0f);
    TabShop* shop = openShop({mine}, {offer}, 0);
    // The sum is 0 and so is the money, so the refusal can only come from the empty trade. The
    // even trade below has the same sum and the same purse, yet is paid because something is
    // staged.
    pay();
    EXPECT_EQ(sounds("pay-error"), 1);
    drag(shop->getHoldView()[0], shop->getSellArea());
    drag(shop->getStock()[0], shop->getBuyArea());
    EXPECT_EQ(shop->getSumText(), "0");
    pay();
    EXPECT_EQ(sounds("pay"), 1);
    EXPECT_EQ(offer->owner, ItemData::kOwnerPlayer);
    EXPECT_EQ(shop->getMoney(), 0);
}

TEST_F(BriefShopTest, RecordsOfTheOtherOwnerAndAFullSellAreaFlyBack)
{
    std::vector<ItemData*> hold;
    // Five different kinds, so that each has its own slot in the hold's view: one more than the
    // four slots of the sell area.
    for (const char* name : {"vulcan-01", "laser-01", "armor-02", "shield-01", "engine-01"})
        hold.push_back(priced(name, ItemData::kOwnerPlayer, 10.0f, true));
    ItemData* offer = priced("gauss-01", ItemData::kOwnerShop, 50.0f);
    TabShop* shop = openShop(hold, {offer}, 0);

    // Slot 10 is empty, since only the first five are filled. The refusal is therefore about the
    // owner and not about an occupied slot; the same goes for stock slot 5 below.
    drag(shop->getStock()[0], shop->getHoldView()[10]);
    EXPECT_EQ(sounds("error-put-item"), 1);
    EXPECT_TRUE(shop->getStock()[0]->holds(offer));
    drag(shop->getHoldView()[0], shop->getStock()[5]);
    EXPECT_EQ(sounds("error-put-item"), 2);
    EXPECT_TRUE(shop->getHoldView()[0]->holds(hold[0]));

    for (int i = 0; i < 4; ++i)
        drag(shop->getHoldView()[i], shop->getSellArea());
    EXPECT_EQ(filled(shop->getSellSlots()), 4);
    EXPECT_EQ(shop->getSumText(), "+40");
    // The fifth record finds all four sell slots taken and returns to where it came from. The
    // error count reaches 3 because it runs on from the two wrong drops above.
    drag(shop->getHoldView()[4], shop->getSellArea());
    EXPECT_EQ(sounds("error-put-item"), 3);
    EXPECT_TRUE(shop->getHoldView()[4]->holds(hold[4]));
}

// A pay whose records have nowhere to go is refused as one the money does
// not cover: "pay-error", nothing changes hands, and a line and a box say
// why. The hold keeps as many records as a pilot's record stores, stacked
// or not; the stock's slots take one stack each. A trade that frees the
// room it needs goes through.
TEST_F(BriefShopTest, APayWithNoRoomForItsRecordsIsRefusedAndSaysWhy)
{
    struct Case
    {
        const char* name;
        std::vector<const char*> hold;
        // Each stacked as many times, for the stacks of equal records.
        int holdStack;
        std::vector<const char*> stock;
        // Sales and purchases are counts: that many records are staged from the leading slots of
        // the hold's view and of the stock.
        int sales;
        int purchases;
        // The string that says why, or null: the trade goes through.
        const char* why;
    };
    const std::vector<const char*> twelve = {"vulcan-01", "laser-01", "armor-02", "shield-01", "engine-01",
                                             "radar-01", "gauss-01", "gatling-01", "launcher-01", "armor-03",
                                             "shield-02", "radar-02"};
    // Eleven of the fourteen stock slots are taken. Of the four kinds sold against this list,
    // "vulcan-01" is in stock too, but at 10, while the sold one would be offered at 20. The case
    // expects it to need a slot of its own, so four records face three free slots.
    const std::vector<const char*> elevenKinds = {"vulcan-02", "gauss-01", "armor-03", "launcher-01", "goods-01",
                                                  "radar-01", "engine-01", "shield-02", "armor-01", "radar-02",
                                                  "vulcan-01"};
    const Case cases[] = {
        {"hold of twelve slots, one bought", twelve, 1, {"laser-02"}, 0, 1, "pay-hold-full"},
        {"hold of twelve stacked in one slot, one bought", {"laser-01"}, 12, {"laser-02"}, 0, 1, "pay-hold-full"},
        {"hold of twelve, one sold and one bought", {"laser-01"}, 12, {"laser-02"}, 1, 1, nullptr},
        {"four sold, three stock slots free", {"vulcan-01", "laser-01", "armor-02", "shield-01"}, 1, elevenKinds, 4,
         0, "pay-stock-full"},
    };
    // Sounds are counted across all cases, so the expected totals have to grow with them.
    int refused = 0;
    int paid = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The first two cases log the same reason. Counting from this mark finds one line for
        // each; counting from the start would find two in the second case.
        const std::size_t logStart = logMessages().size();
        std::vector<ItemData*> hold;
        for (const char* name : c.hold) {
            for (int i = 0; i < c.holdStack; ++i)
                hold.push_back(priced(name, ItemData::kOwnerPlayer, 10.0f, true));
        }
        std::vector<ItemData*> stock;
        for (const char* name : c.stock)
            stock.push_back(priced(name, ItemData::kOwnerShop, 10.0f));
        TabShop* shop = openShop(hold, stock, 1000);
        for (int i = 0; i < c.sales; ++i)
            drag(shop->getHoldView()[static_cast<std::size_t>(i)], shop->getSellArea());
        for (int i = 0; i < c.purchases; ++i)
            drag(shop->getStock()[static_cast<std::size_t>(i)], shop->getBuyArea());
        // Without these checks a drag that failed to stage its record could make the pay fail for
        // another reason and still look like the refusal under test.
        ASSERT_EQ(filled(shop->getSellSlots()), c.sales);
        ASSERT_EQ(filled(shop->getBuySlots()), c.purchases);
        // Taken after staging: the ship's hold still lists the staged sales until they are paid
        // for. That is why the paid case subtracts them, 12 - 1 + 1 = 12, and the refused ones
        // expect the same number as before.
        const std::size_t records = mState->getShipTab()->holdItems().size();
        pay();
        if (!c.why) {
            EXPECT_EQ(sounds("pay"), ++paid);
            EXPECT_EQ(shop->getRefusal(), nullptr);
            EXPECT_EQ(filled(shop->getBuySlots()), 0);
            EXPECT_EQ(mState->getShipTab()->holdItems().size(), records - c.sales + c.purchases);
            continue;
        }
        EXPECT_EQ(sounds("pay-error"), ++refused);
        EXPECT_EQ(sounds("pay"), paid);
        EXPECT_EQ(shop->getMoney(), 1000);
        EXPECT_EQ(filled(shop->getSellSlots()), c.sales) << "the trade stays staged";
        EXPECT_EQ(filled(shop->getBuySlots()), c.purchases);
        EXPECT_EQ(mState->getShipTab()->holdItems().size(), records);
        const std::string why = ResourceManager::instance()->getString(c.why);
        const auto messages = logMessages();
        EXPECT_EQ(std::count(messages.begin() + static_cast<std::ptrdiff_t>(logStart), messages.end(),
                             "pay refused: " + why),
                  1);
        MsgBox* box = shop->getRefusal();
        ASSERT_NE(box, nullptr);
        // The box breaks its text into lines, so the breaks are turned back into spaces before
        // comparing with the plain string.
        std::string shown = box->getTextBox()->getText();
        std::replace(shown.begin(), shown.end(), '\n', ' ');
        EXPECT_EQ(shown, why) << "wrapped to the box";
        EXPECT_TRUE(box->isVisible());
        box->action(gcn::ActionEvent(box->getButton(), "ok-msgbox"));
        runFrames(400);
        EXPECT_EQ(shop->getRefusal(), nullptr) << "the box goes once closed";
    }
}

// A stock of more kinds than its fourteen slots loses none: what finds no
// slot is named with the stock, handed on with it, and comes into sight
// once a purchase frees a slot.
TEST_F(BriefShopTest, StockBeyondItsSlotsIsKeptAndShownWhenASlotFrees)
{
    // Fifteen different kinds, one more than there are slots; equal ones would stack and leave
    // room.
    const std::vector<const char*> kinds = {"vulcan-01", "vulcan-02", "vulcan-03", "laser-01",  "laser-02",
                                            "gauss-01",  "gauss-02",  "gatling-01", "gatling-02", "armor-02",
                                            "armor-03",  "shield-02", "shield-03", "radar-02",  "launcher-02"};
    std::vector<ItemData*> stock;
    for (const char* name : kinds)
        stock.push_back(priced(name, ItemData::kOwnerShop, 10.0f));
    TabShop* shop = openShop({}, stock, 1000);
    EXPECT_EQ(ItemSlots::countEmpty(shop->getStock()), 0);
    std::string names;
    for (const char* name : kinds)
        names += (names.empty() ? "" : ",") + std::string(name);
    EXPECT_EQ(shop->stockNames(), names);

    drag(shop->getStock()[0], shop->getBuyArea());
    pay();
    EXPECT_EQ(sounds("pay"), 1);
    EXPECT_TRUE(shop->getStock()[0]->holds(stock.back())) << "the fifteenth kind in the slot the purchase freed";
    // Taking the stock hands the records to the caller, so the test deletes them below. Fourteen
    // remain of the fifteen, as the bought one now belongs to the player.
    const std::vector<ItemData*> taken = shop->takeStockItems();
    EXPECT_EQ(taken.size(), kinds.size() - 1);
    EXPECT_NE(std::find(taken.begin(), taken.end(), stock.back()), taken.end());
    for (ItemData* item : taken)
        delete item;
}

TEST_F(BriefShopTest, LeavingTheShopReturnsStagedRecordsUnchanged)
{
    ItemData* mine = priced("vulcan-01", ItemData::kOwnerPlayer, 40.0f, true);
    ItemData* offer = priced("laser-01", ItemData::kOwnerShop, 100.0f);
    TabShop* shop = openShop({mine}, {offer}, 500);
    drag(shop->getHoldView()[0], shop->getSellArea());
    drag(shop->getStock()[0], shop->getBuyArea());
    // Called directly instead of sliding to another tab, so only the shop's own clean-up is at
    // work. Prices change on paying, not on staging, hence the untouched 100 and 40.
    shop->onLeave();
    runFrames(2);
    EXPECT_TRUE(shop->getStock()[0]->holds(offer));
    EXPECT_TRUE(shop->getHoldView()[0]->holds(mine));
    EXPECT_FLOAT_EQ(offer->price, 100.0f);
    EXPECT_FLOAT_EQ(mine->price, 40.0f);
    EXPECT_EQ(shop->getSumText(), "0");
    EXPECT_EQ(shop->getMoney(), 500);
}

TEST_F(BriefShopTest, ASwapWithinTheStockExchangesSingleRecordsAndRefusesStacks)
{
    ItemData* laser = priced("laser-01", ItemData::kOwnerShop, 10.0f);
    ItemData* gauss = priced("gauss-01", ItemData::kOwnerShop, 10.0f);
    TabShop* shop = openShop({}, {laser, gauss, priced("gauss-01", ItemData::kOwnerShop, 10.0f)}, 0);
    ASSERT_EQ(shop->getStock()[1]->getCount(), 2u);
    drag(shop->getStock()[0], shop->getStock()[1]);
    EXPECT_EQ(sounds("error-put-item"), 1) << "a stack is not swapped";
    EXPECT_TRUE(shop->getStock()[0]->holds(laser));

    // Splits the stack by hand: one gauss moves to slot 2, leaving a single record in slot 1,
    // which may now be swapped with the laser.
    shop->getStock()[2]->put(shop->getStock()[1]->take());
    runFrames(150);
    ItemData* single = shop->getStock()[1]->getItem();
    drag(shop->getStock()[0], shop->getStock()[1], 600);
    EXPECT_TRUE(shop->getStock()[1]->holds(laser));
    EXPECT_TRUE(shop->getStock()[0]->holds(single));
    EXPECT_TRUE(shop->getStock()[2]->holds(gauss));
}

// Resting over another filled slot with a record on the pointer until that
// slot's tooltip is due, then letting go: the release still ends the drag,
// the record flies back and nothing is lost.
TEST_F(BriefShopTest, ALetGoAfterRestingOverAFilledSlotStillEndsTheDrag)
{
    for (const bool fromHold : {true, false}) {
        SCOPED_TRACE(fromHold ? "from the hold over the stock" : "from the stock over the hold");
        ItemData* mine = priced("engine-01", ItemData::kOwnerPlayer, 10.0f, true);
        ItemData* offer = priced("shield-01", ItemData::kOwnerShop, 10.0f);
        TabShop* shop = openShop({mine}, {offer}, 0);
        ItemShop* from = fromHold ? shop->getHoldView()[0] : shop->getStock()[0];
        ItemShop* over = fromHold ? shop->getStock()[0] : shop->getHoldView()[0];
        float x = 0.0f;
        float y = 0.0f;
        centre(over, x, y);

        // The tooltip sound adds up over both passes, so each compares with the count at its own
        // start.
        const int opened = sounds("open-tooltip");
        // Picks the record up and carries it to the other slot with the button still down; the
        // release comes only with letGo, after the tooltip has opened.
        flick(from, x, y);
        ASSERT_FALSE(shop->getDrag()->isEmpty());
        runFrames(150);
        ASSERT_EQ(sounds("open-tooltip"), opened + 1) << "the tooltip under the pointer opened";
        letGo(x, y);
        EXPECT_TRUE(shop->getDrag()->isEmpty());
        EXPECT_TRUE(shop->getHoldView()[0]->holds(mine));
        EXPECT_TRUE(shop->getStock()[0]->holds(offer));
        EXPECT_EQ(mState->getShipTab()->holdItems(), (std::vector<ItemData*>{mine}));

        // The next drag is not held up by anything left behind.
        drag(from, fromHold ? static_cast<Item*>(shop->getSellArea()) : shop->getBuyArea());
        const ItemHold* staged = fromHold ? shop->getSellSlots()[0] : shop->getBuySlots()[0];
        EXPECT_TRUE(staged->holds(fromHold ? mine : offer));
    }
}

// A purse holds at most Money::kMost: a trade that would leave more is
// refused like one the money does not cover, and nothing changes hands; a
// trade that fills the purse to the top, or that the cap does not touch,
// goes through.
TEST_F(BriefShopTest, ATradeThatWouldOverfillThePurseIsRefused)
{
    struct Case
    {
        int money;
        float sale;
        float purchase;  // 0: nothing bought
        bool paid;
    };
    // It is the net of the trade that meets the cap: at kMost, selling and buying for 40 is fine,
    // while 50 - 30 = 20 on a purse with room for 10 is not. The 3.0e9 sale is beyond the range of
    // an int, and 2147483637 + 40 would overflow one, so both fail if the sum is worked out in
    // int.
    const Case cases[] = {
        {Money::kMost - 40, 40.0f, 0.0f, true},
        {Money::kMost - 10, 40.0f, 0.0f, false},
        {Money::kMost, 40.0f, 0.0f, false},
        {Money::kMost, 40.0f, 40.0f, true},
        {Money::kMost - 10, 50.0f, 30.0f, false},
        {1000, 3.0e9f, 0.0f, false},
        // More than the game ever writes: still no sale adds to it.
        {2147483637, 40.0f, 0.0f, false},
    };
    int refused = 0;
    int paid = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.money) + " + " + std::to_string(c.sale) + " - " + std::to_string(c.purchase));
        ItemData* mine = priced("vulcan-01", ItemData::kOwnerPlayer, c.sale, true);
        std::vector<ItemData*> stock;
        if (c.purchase > 0.0f)
            stock.push_back(priced("laser-01", ItemData::kOwnerShop, c.purchase));
        // Null when the case buys nothing; every later use of the offer depends on this.
        ItemData* offer = stock.empty() ? nullptr : stock.front();
        TabShop* shop = openShop({mine}, stock, c.money);
        drag(shop->getHoldView()[0], shop->getSellArea());
        if (offer)
            drag(shop->getStock()[0], shop->getBuyArea());
        pay();
        if (!c.paid) {
            EXPECT_EQ(sounds("pay-error"), ++refused);
            EXPECT_EQ(sounds("pay"), paid);
            EXPECT_EQ(shop->getMoney(), c.money);
            EXPECT_EQ(mine->owner, ItemData::kOwnerPlayer);
            EXPECT_TRUE(shop->getSellSlots()[0]->holds(mine)) << "the sale stays staged";
            if (offer) {
                EXPECT_TRUE(shop->getBuySlots()[0]->holds(offer));
            }
            // The staged sale still counts as part of the ship's hold, as nothing changed hands.
            EXPECT_EQ(mState->getShipTab()->holdItems(), (std::vector<ItemData*>{mine}));
            continue;
        }
        EXPECT_EQ(sounds("pay"), ++paid);
        EXPECT_EQ(sounds("pay-error"), refused);
        EXPECT_EQ(shop->getMoney(), Money::add(c.money, c.sale - c.purchase));
        EXPECT_EQ(mine->owner, ItemData::kOwnerShop);
        if (offer) {
            EXPECT_EQ(offer->owner, ItemData::kOwnerPlayer);
        }
    }
}

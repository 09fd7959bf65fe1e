// The item slots of the briefing: what a hold, shop or ship slot takes, what
// it is worth, how it draws its count, price and icon, and what takeAll does
// to the owners.
#include "brief_support.h"

#include "brief/itemhold.h"
#include "brief/itemship.h"
#include "brief/itemshop.h"
#include "brief/tabship.h"
#include "helper/myfont.h"

#include <guichan/graphics.hpp>
#include <guichan/rectangle.hpp>
#include <hgegraphics.hpp>

#include <vector>

namespace {

// The fixture judges a slot by its recorded draw calls: drawn() captures one slot's quads, and
// fontQuads() picks out the text among them, so a test can check what appears on screen and not
// just what the slot's getters report.
class BriefItemsTest : public BriefTest
{
protected:
    // The slot drawn at the top-left of a fresh scene.
    std::vector<hgetest::DrawCall> drawn(gcn::Widget& slot)
    {
        // Without a new scene, quads from an earlier drawn() call could be counted again; the
        // stack test draws several slots in a row.
        newScene();
        gcn::HGEGraphics graphics;
        graphics._beginDraw();
        // The clip area's origin shifts the drawing, so a slot at 0, 0 appears at 100, 200.
        // Expected x positions in the tests therefore include this 100.
        graphics.pushClipArea(gcn::Rectangle(100, 200, ItemHold::kWidth, ItemHold::kHeight));
        slot.draw(&graphics);
        // Pushes and pops must balance before _endDraw, which pops the clip area that _beginDraw
        // pushed.
        graphics.popClipArea();
        graphics._endDraw();
        return calls();
    }

    // Quads of the small font, and the leftmost x among them.
    static int fontQuads(const std::vector<hgetest::DrawCall>& calls, float& left)
    {
        // Text is told from the icon by its texture alone. Each drawn character is one quad, so
        // the count is the number of characters.
        const HTEXTURE font = ResourceManager::instance()->getFont("neuropol-10")->getTexture();
        int count = 0;
        // With no font quad, left stays at 1e9, so it means something only when the returned count
        // is above zero.
        left = 1e9f;
        for (const auto& call : calls) {
            if (call.tex != font)
                continue;
            ++count;
            for (const auto& vertex : call.v)
                left = std::min(left, vertex.x);
        }
        return count;
    }

    static void settle(ItemHold& slot)
    {
        for (int i = 0; i < 200 && !slot.isSettled(); ++i)
            slot.logic();
    }
};

}  // namespace

TEST_F(BriefItemsTest, AHoldSlotCountsItsStackInTheCornerOfItsColumn)
{
    ItemHold left(0, 0, 0, ItemData::kOwnerPlayer, false, nullptr);
    ItemHold right(0, 0, 0, ItemData::kOwnerPlayer, true, nullptr);
    float x = 0.0f;
    left.put(record("vulcan-01"));
    EXPECT_EQ(fontQuads(drawn(left), x), 0) << "one record shows no count";
    left.put(record("vulcan-01"));
    right.put(record("vulcan-01"));
    right.put(record("vulcan-01"));
    // Two records draw the single digit 2, hence one quad.
    EXPECT_EQ(fontQuads(drawn(left), x), 1);
    EXPECT_NEAR(x, 102.0f, 3.0f) << "left column: at x 2";
    EXPECT_EQ(fontQuads(drawn(right), x), 1);
    EXPECT_GT(x, 100.0f + ItemHold::kWidth - 20.0f) << "right column: against the right edge";
}

// accepts weighs owner, lock and item id, while canStack weighs only the item. The loose records
// are merely offered, so unique_ptr keeps them; the one passed to put is handed over to the slot.
TEST_F(BriefItemsTest, HoldSlotsAcceptByOwnerLockAndItemAndStackRegardlessOfThem)
{
    ItemHold slot(0, 0, 0, ItemData::kOwnerPlayer, false, nullptr);
    std::unique_ptr<ItemData> mine(record("vulcan-01"));
    std::unique_ptr<ItemData> shops(record("vulcan-01", ItemData::kOwnerShop));
    std::unique_ptr<ItemData> other(record("laser-01"));
    EXPECT_TRUE(slot.accepts(mine.get()));
    // The slot is still empty here, so only the owner can be the reason for the refusal.
    EXPECT_FALSE(slot.accepts(shops.get()));
    EXPECT_TRUE(slot.canStack(shops.get()));
    slot.put(record("vulcan-01"));
    EXPECT_TRUE(slot.accepts(mine.get()));
    EXPECT_FALSE(slot.accepts(other.get()));
    EXPECT_FALSE(slot.canStack(other.get()));
    slot.setLocked(true);
    EXPECT_FALSE(slot.accepts(mine.get())) << "locked, even with the same id";
    EXPECT_TRUE(slot.canStack(mine.get()));
    // This record has the owner the slot takes, so the refusal comes from the lock.
    EXPECT_FALSE(slot.acceptsOwner(mine.get()));
}

TEST_F(BriefItemsTest, AStackIsWorthItsPricesAndTakeAllSetsOwnersOnlyWhenAsked)
{
    ItemHold slot(0, 0, 0, ItemData::kOwnerPlayer, false, nullptr);
    EXPECT_EQ(slot.getPrice(), 0.0f);
    for (int i = 0; i < 3; ++i)
        slot.put(priced("vulcan-01", ItemData::kOwnerPlayer, 40.0f));
    EXPECT_EQ(slot.getPrice(), 120.0f);

    std::vector<ItemData*> kept;
    // copyAll lists the records but leaves them in the slot, and kNoOwner leaves their owners
    // alone. The count of 2 after the removal depends on that.
    slot.copyAll(kept, Item::kNoOwner);
    ASSERT_EQ(kept.size(), 3u);
    ItemData* middle = kept[1];
    EXPECT_TRUE(slot.remove(middle));
    EXPECT_FALSE(slot.holds(middle));
    EXPECT_EQ(slot.getCount(), 2u);
    // remove takes the record out without deleting it, so the test has to own it from here on.
    std::unique_ptr<ItemData> removed(middle);

    std::vector<ItemData*> taken;
    slot.takeAll(taken, Item::kNoOwner);
    EXPECT_TRUE(slot.isEmpty());
    for (ItemData* item : taken)
        EXPECT_EQ(item->owner, ItemData::kOwnerPlayer);
    ItemHold shop(0, 0, 0, ItemData::kOwnerShop, false, nullptr);
    for (ItemData* item : taken)
        shop.put(item);
    std::vector<ItemData*> sold;
    // This time a real owner is passed, and the records handed out must carry it, although they
    // came from the player.
    shop.copyAll(sold, ItemData::kOwnerShop);
    for (ItemData* item : sold)
        EXPECT_EQ(item->owner, ItemData::kOwnerShop);
}

TEST_F(BriefItemsTest, AShopSlotShowsItsPriceOnlyOnceTheIconHasShrunkIntoPlace)
{
    ItemShop slot(0, 0, 0, ItemData::kOwnerShop, false, nullptr);
    slot.put(priced("vulcan-01", ItemData::kOwnerShop, 75.0f));
    EXPECT_FLOAT_EQ(slot.getIconScale(), 1.0f);
    EXPECT_FALSE(slot.isEnabled()) << "no mouse input while it shrinks";
    float x = 0.0f;
    EXPECT_EQ(fontQuads(drawn(slot), x), 0);

    // 1.2 per second from 1.0 to 0.54: about 0.38 s of 4 ms frames.
    hgetest::setFrameTime(kFrame);
    runFrames(1);
    int frames = 0;
    // The limit of 200 frames ends the loop even if the slot never settles; the frame count below
    // then fails.
    while (!slot.isSettled() && frames < 200) {
        slot.logic();
        ++frames;
    }
    // The way from 1.0 to 0.54 is 0.46; at 1.2 per second that is 0.383 s, or about 96 frames of 4
    // ms.
    EXPECT_NEAR(frames, 96, 3);
    EXPECT_FLOAT_EQ(slot.getIconScale(), ItemHold::kSettledScale);
    EXPECT_TRUE(slot.isEnabled());
    EXPECT_EQ(fontQuads(drawn(slot), x), 2) << "\"75\"";
}

TEST_F(BriefItemsTest, AWeaponFitsEveryWeaponSlotAndARadarOnlyTheRadarSlot)
{
    // Empty lists leave the ship slots free, so a refusal below comes from the item's category and
    // not from a slot being occupied.
    auto lists = std::make_unique<ItemLists>();
    open(std::move(lists));
    TabShip* ship = mState->getShipTab();
    std::unique_ptr<ItemData> weapon(record("laser-01"));
    std::unique_ptr<ItemData> radar(record("radar-01"));
    for (int mount : {MOUNT_LEFT, MOUNT_CENTER, MOUNT_RIGHT})
        EXPECT_TRUE(ship->getSlot(CATEGORY_WEAPON, mount)->accepts(weapon.get())) << mount;
    for (int category : {CATEGORY_ARMO, CATEGORY_ENGINE, CATEGORY_DRONE, CATEGORY_LAUNCHER, CATEGORY_SHIELD})
        EXPECT_FALSE(ship->getSlot(category)->accepts(radar.get())) << category;
    EXPECT_FALSE(ship->getSlot(CATEGORY_WEAPON, MOUNT_LEFT)->accepts(radar.get()));
    EXPECT_TRUE(ship->getSlot(CATEGORY_RADAR)->accepts(radar.get()));
}

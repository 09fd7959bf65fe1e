/*
 * Checks the Utils helpers that turn a list of ItemData pointers into what a profile stores: a
 * comma-separated name list, weapon mounts and hold items, and that read or set the value of the
 * goods. The records live on the test's stack and the lists only point to them.
 */
#include "helper/utilsitems.h"
#include "itemdata_support.h"

#include <gtest/gtest.h>

#include <vector>

TEST_F(ItemDataTest, ListsForTheProfile)
{
    ItemData shield = make(ITEM_SHIELD_01, 0, CATEGORY_SHIELD);
    ItemData gauss = mounted(ITEM_GAUSS_02, MOUNT_LEFT);
    ItemData vulcan = mounted(ITEM_VULCAN_01, MOUNT_CENTER);
    vulcan.price = 875.25f;
    const std::vector<ItemData*> items = {&shield, &gauss, &vulcan};

    EXPECT_EQ(Utils::itemNameList(items), "shield-01,gauss-02,vulcan-01");
    EXPECT_EQ(Utils::itemNameList({}), "");

    // The shield is left out: only the two weapons yield mounts, in list order.
    const auto mounts = Utils::toWeaponMounts(items);
    ASSERT_EQ(mounts.size(), 2u);
    EXPECT_EQ(mounts[0].item, "gauss-02");
    EXPECT_EQ(mounts[0].position, "left");
    EXPECT_EQ(mounts[1].item, "vulcan-01");
    EXPECT_EQ(mounts[1].position, "center");

    std::vector<HoldItem> hold = {{"goods-01", 1.0f}};
    // Entries are appended behind those already in the hold, with the record's current price:
    // 875.25 for the vulcan, not the 1750.5 it was made with.
    Utils::toHoldItems(hold, {&shield, &vulcan});
    ASSERT_EQ(hold.size(), 3u);
    EXPECT_EQ(hold[0].name, "goods-01");
    EXPECT_EQ(hold[1].name, "shield-01");
    EXPECT_EQ(hold[1].value, 900.0f);
    EXPECT_EQ(hold[2].value, 875.25f);
}

TEST_F(ItemDataTest, GoodsValueIsTheFirstGoodsItemsPrice)
{
    ItemData shield = make(ITEM_SHIELD_01, 0, CATEGORY_SHIELD);
    ItemData goods = make(ITEM_GOODS_01, 0, CATEGORY_GOODS);
    ItemData moreGoods = make(ITEM_GOODS_01, 0, CATEGORY_GOODS);
    goods.price = 320.9f;

    EXPECT_EQ(Utils::getGoodsValue({&shield}), 0);
    Utils::setGoodsValue({&shield}, 50);
    EXPECT_EQ(shield.price, 900.0f);

    const std::vector<ItemData*> items = {&shield, &goods, &moreGoods};
    // The fraction is dropped, 320.9 to 320, and the second goods item is not added.
    EXPECT_EQ(Utils::getGoodsValue(items), 320);
    Utils::setGoodsValue(items, 1200);
    EXPECT_EQ(goods.price, 1200.0f);
    EXPECT_EQ(moreGoods.price, 320.0f);
}

/*
 * Checks how an ItemData record is filled by its two constructors: the general one that takes an
 * owner and the one for a fitted weapon that takes a mount. Records come from the fixture's make()
 * and mounted(), so icon and tooltip are looked up in the ResourceManager by item name and the
 * price in Property. The failure tests catch the fatal message, because a record lacking a sprite
 * or a price must not come into being.
 */
#include "hge/hgesprite.h"
#include "itemdata_support.h"

#include <gtest/gtest.h>

TEST_F(ItemDataTest, ConstructorsFillTheRecord)
{
    const ItemData shop = make(ITEM_SHIELD_01, ItemData::kOwnerShop, CATEGORY_SHIELD);
    EXPECT_EQ(shop.category, CATEGORY_SHIELD);
    EXPECT_EQ(shop.id, ITEM_SHIELD_01);
    EXPECT_EQ(shop.owner, 1);
    EXPECT_EQ(shop.mount, MOUNT_NONE);
    EXPECT_EQ(shop.icon, ResourceManager::instance()->getSprite("shield-01"));
    EXPECT_EQ(shop.tooltip, ResourceManager::instance()->getSprite("shield-01-tooltip"));
    // The price is not passed in: it comes from the loaded property.xml under the item's name.
    EXPECT_FLOAT_EQ(shop.price, 900.0f);
    EXPECT_FLOAT_EQ(shop.resaleFactor, 0.5f);
    EXPECT_FALSE(shop.isResalePrice);
    EXPECT_EQ(shop.shotDelay, 0.0f);
    EXPECT_EQ(shop.x, 0);
    EXPECT_EQ(shop.y, 0);

    const ItemData fitted = mounted(ITEM_VULCAN_01, MOUNT_RIGHT);
    EXPECT_EQ(fitted.category, CATEGORY_WEAPON);
    EXPECT_EQ(fitted.owner, ItemData::kOwnerPlayer);
    EXPECT_EQ(fitted.mount, MOUNT_RIGHT);
    EXPECT_FLOAT_EQ(fitted.price, 1750.5f);
}

// The fixture's icon is 20 by 12 and its tooltip 40 by 30, so the centres are (10, 6) and (20,
// 15).
TEST_F(ItemDataTest, RecordsOfOneItemShareCentredSprites)
{
    const ItemData first = make(ITEM_LASER_01, 0, CATEGORY_WEAPON);
    float x = 0, y = 0;
    first.icon->GetHotSpot(&x, &y);
    EXPECT_EQ(x, 10.0f);
    EXPECT_EQ(y, 6.0f);
    first.tooltip->GetHotSpot(&x, &y);
    EXPECT_EQ(x, 20.0f);
    EXPECT_EQ(y, 15.0f);

    const ItemData second = mounted(ITEM_LASER_01, MOUNT_LEFT);
    ASSERT_EQ(second.icon, first.icon);
    ASSERT_EQ(second.tooltip, first.tooltip);
    // Both records point to the same sprite objects, so a colour or hot spot set through one shows
    // in the other.
    first.tooltip->SetColor(0x80FFFFFF);
    EXPECT_EQ(second.tooltip->GetColor(), 0x80FFFFFFu);
    first.icon->SetHotSpot(1, 2);
    second.icon->GetHotSpot(&x, &y);
    EXPECT_EQ(x, 1.0f);
    EXPECT_EQ(y, 2.0f);
}

TEST_F(ItemDataTest, ItemWithoutPriceCannotBeMade)
{
    // The store of values lives as long as the process and is never
    // emptied: after a test that loaded the game's prices it has this one.
    bool priced = true;
    try {
        Property::getFloat("fulgurator-01");
    } catch (const gamefolder::FatalError&) {
        priced = false;
    }
    // With a price in the store the constructor would succeed and there would be no message to
    // compare.
    if (priced)
        GTEST_SKIP() << "an earlier test of this process loaded a price for fulgurator-01";
    const std::string message = fatalMessage([] { make(ITEM_FULGURATOR_01, 0, CATEGORY_WEAPON); });
    EXPECT_EQ(message, "fulgurator-01 is not exist in map property.xml");
}

TEST_F(ItemDataTest, AMissingIconOrTooltipIsFatal)
{
    // The sprites are looked up before the price; the record is never made.
    const std::string icon =
        fatalMessage([] { ItemData(ITEM_LASER_02, "laser-02", "laser-01-tooltip", 0, CATEGORY_WEAPON); });
    EXPECT_EQ(icon, "Can't find resource laser-02");
    // The icon name is a registered one here, so the lookup gets past it and fails on the tooltip.
    const std::string tooltip =
        fatalMessage([] { ItemData(ITEM_LASER_01, "laser-01", "laser-01-big", CATEGORY_WEAPON, MOUNT_LEFT); });
    EXPECT_EQ(tooltip, "Can't find resource laser-01-big");
}

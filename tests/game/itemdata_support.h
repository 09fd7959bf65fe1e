#pragma once

// Shared by the item record tests: a game folder whose resource file
// registers an icon and a tooltip sprite for a few items, and the prices of
// fixtures/profile/property.xml ("fulgurator-01" has sprites but no price).

#include "brief/itemdata.h"
#include "gamefolder_fixture.h"
#include "helper/property.h"
#include "resourcemanager.h"

#include <string>

class ItemDataTest : public GameFolderTest
{
protected:
    void SetUp() override
    {
        GameFolderTest::SetUp();
        Property::load(ZARVO_TEST_DATA "profile/property.xml");
        std::string sprites;
        for (const char* item : {"vulcan-01", "laser-01", "gauss-02", "shield-01", "goods-01", "fulgurator-01"}) {
            const std::string name = item;
            folder().writePng("data\\items\\" + name + ".png", 20, 12);
            folder().writePng("data\\items\\" + name + "-tooltip.png", 40, 30);
            sprites += "<sprite name=\"" + name + "\" file=\"data\\items\\" + name + ".png\"/>\n";
            sprites += "<sprite name=\"" + name + "-tooltip\" file=\"data\\items\\" + name + "-tooltip.png\"/>\n";
        }
        folder().writeText("data\\config\\items.xml", "<?xml version=\"1.0\"?>\n<root><sprites>\n" + sprites +
                                                          "</sprites></root>\n");
        ResourceManager::instance()->load("data\\config\\items.xml");
    }

    // A record as the loaders make them: sprites named after the item.
    static ItemData make(ItemId id, int owner, ItemCategory category)
    {
        const std::string name = Enum::itemName(id);
        return ItemData(id, name, name + "-tooltip", owner, category);
    }
    static ItemData mounted(ItemId id, MountPosition mount)
    {
        const std::string name = Enum::itemName(id);
        return ItemData(id, name, name + "-tooltip", CATEGORY_WEAPON, mount);
    }
};

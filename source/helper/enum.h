#pragma once

// The fixed vocabulary of the ship's equipment: item categories, item ids with
// their names, and the weapon mounts. Item names key prices in the property
// store, icons and weapon descriptions in the resource manager, and the items
// of a profile.

#include <cstdint>
#include <string>

enum ItemCategory : std::int32_t
{
    CATEGORY_WEAPON = 1,
    CATEGORY_BOX = 2,
    CATEGORY_GOODS = 3,
    CATEGORY_ARMO = 5,
    CATEGORY_ENGINE = 6,
    CATEGORY_RADAR = 7,
    CATEGORY_DRONE = 8,
    CATEGORY_LAUNCHER = 9,
    CATEGORY_SHIELD = 10,
};

enum MountPosition : std::int32_t
{
    MOUNT_LEFT = 0,
    MOUNT_CENTER = 1,
    MOUNT_RIGHT = 2,
    MOUNT_NONE = 3,  // item records of items that are not mounted
};

enum ItemId : std::int32_t
{
    ITEM_RADAR_01 = 1,
    ITEM_RADAR_02 = 2,
    ITEM_LASER_00 = 6,
    ITEM_LASER_01 = 7,
    ITEM_LASER_02 = 8,
    ITEM_LASER_03 = 9,
    ITEM_VULCAN_01 = 10,
    ITEM_VULCAN_02 = 11,
    ITEM_VULCAN_03 = 12,
    ITEM_GATLING_01 = 14,
    ITEM_GATLING_02 = 15,
    ITEM_GATLING_03 = 16,
    ITEM_GAUSS_00 = 18,
    ITEM_GAUSS_01 = 19,
    ITEM_GAUSS_02 = 20,
    ITEM_GAUSS_03 = 21,
    ITEM_NEUTRON_01 = 25,
    ITEM_ENGINE_01 = 26,
    ITEM_ENGINE_02 = 27,
    ITEM_LAUNCHER_01 = 34,
    ITEM_LAUNCHER_02 = 35,
    ITEM_LAUNCHER_03 = 36,
    ITEM_LAUNCHER_04 = 37,
    ITEM_LAUNCHER_05 = 38,
    ITEM_FULGURATOR_01 = 39,
    ITEM_SHIELD_01 = 40,
    ITEM_SHIELD_02 = 41,
    ITEM_SHIELD_03 = 42,
    ITEM_ARMOR_01 = 43,
    ITEM_ARMOR_02 = 44,
    ITEM_ARMOR_03 = 45,
    ITEM_DRONE_MEDIC_01 = 46,
    ITEM_DRONE_WAR_01 = 47,
    ITEM_BOX_SIMPLE = 50,
    ITEM_BOX_HOMING = 51,
    ITEM_BOX_FRAGMENTARY = 52,
    ITEM_GOODS_01 = 53,
};

// An item's category and id travelling together; as one 64-bit value the
// category is the low and the id the high 32 bits.
struct ItemIdentifier
{
    std::int32_t category = 0;
    std::int32_t id = 0;

    std::uint64_t toValue() const
    {
        return std::uint64_t(std::uint32_t(category)) | std::uint64_t(std::uint32_t(id)) << 32;
    }
    static ItemIdentifier fromValue(std::uint64_t value)
    {
        return ItemIdentifier{std::int32_t(std::uint32_t(value)), std::int32_t(std::uint32_t(value >> 32))};
    }
    friend bool operator==(const ItemIdentifier&, const ItemIdentifier&) = default;
};

namespace Enum {

// "left", "center", "right"; "" for any other value.
std::string mountPositionName(std::int32_t position);
// "weapon", "armo", "engine", "radar", "drone", "launcher", "shield"; "" for
// the box and goods categories and for any other value.
std::string categoryName(std::int32_t category);
// The item's name, such as "vulcan-01"; an id that is not an item is fatal.
std::string itemName(std::int32_t id);
// The category and id of an item name (exact, case-sensitive); an unknown
// name is fatal.
ItemIdentifier itemFromName(const std::string& name);
// Whether the name is an item's (exact, case-sensitive), without a word.
bool isItemName(const std::string& name);

}  // namespace Enum

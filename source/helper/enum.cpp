/*
 * Translates between the numeric ids of the equipment and their texts. One constant table holds
 * id, name and category of the items; itemName searches it by id, isItemName and itemFromName by
 * name, each from the top to the first match. Mount and category texts come from switches that
 * fall back to an empty text, whereas a failed itemName or itemFromName ends in LOG_FATAL. Nothing
 * here changes at run time, so the calls need no order.
 */
#include "helper/enum.h"

#include "helper/datanumber.h"
#include "log.h"

#include <array>

namespace Enum {

namespace {

struct ItemRecord
{
    std::int32_t id;
    const char* name;
    std::int32_t category;
};

// A new ItemId needs a row here, or itemName is fatal for it. The count must grow with the rows:
// too small does not compile, too large leaves rows with a null name, which the comparisons with a
// std::string must not meet.
constexpr std::array<ItemRecord, 37> kItems{{
    {ITEM_RADAR_01, "radar-01", CATEGORY_RADAR},
    {ITEM_RADAR_02, "radar-02", CATEGORY_RADAR},
    {ITEM_LASER_00, "laser-00", CATEGORY_WEAPON},
    {ITEM_LASER_01, "laser-01", CATEGORY_WEAPON},
    {ITEM_LASER_02, "laser-02", CATEGORY_WEAPON},
    {ITEM_LASER_03, "laser-03", CATEGORY_WEAPON},
    {ITEM_VULCAN_01, "vulcan-01", CATEGORY_WEAPON},
    {ITEM_VULCAN_02, "vulcan-02", CATEGORY_WEAPON},
    {ITEM_VULCAN_03, "vulcan-03", CATEGORY_WEAPON},
    {ITEM_GATLING_01, "gatling-01", CATEGORY_WEAPON},
    {ITEM_GATLING_02, "gatling-02", CATEGORY_WEAPON},
    {ITEM_GATLING_03, "gatling-03", CATEGORY_WEAPON},
    {ITEM_GAUSS_00, "gauss-00", CATEGORY_WEAPON},
    {ITEM_GAUSS_01, "gauss-01", CATEGORY_WEAPON},
    {ITEM_GAUSS_02, "gauss-02", CATEGORY_WEAPON},
    {ITEM_GAUSS_03, "gauss-03", CATEGORY_WEAPON},
    {ITEM_NEUTRON_01, "neutron-01", CATEGORY_WEAPON},
    {ITEM_ENGINE_01, "engine-01", CATEGORY_ENGINE},
    {ITEM_ENGINE_02, "engine-02", CATEGORY_ENGINE},
    {ITEM_LAUNCHER_01, "launcher-01", CATEGORY_LAUNCHER},
    {ITEM_LAUNCHER_02, "launcher-02", CATEGORY_LAUNCHER},
    {ITEM_LAUNCHER_03, "launcher-03", CATEGORY_LAUNCHER},
    {ITEM_LAUNCHER_04, "launcher-04", CATEGORY_LAUNCHER},
    {ITEM_LAUNCHER_05, "launcher-05", CATEGORY_LAUNCHER},
    {ITEM_FULGURATOR_01, "fulgurator-01", CATEGORY_WEAPON},
    {ITEM_SHIELD_01, "shield-01", CATEGORY_SHIELD},
    {ITEM_SHIELD_02, "shield-02", CATEGORY_SHIELD},
    {ITEM_SHIELD_03, "shield-03", CATEGORY_SHIELD},
    {ITEM_ARMOR_01, "armor-01", CATEGORY_ARMO},
    {ITEM_ARMOR_02, "armor-02", CATEGORY_ARMO},
    {ITEM_ARMOR_03, "armor-03", CATEGORY_ARMO},
    {ITEM_DRONE_MEDIC_01, "drone-medic-01", CATEGORY_DRONE},
    {ITEM_DRONE_WAR_01, "drone-war-01", CATEGORY_DRONE},
    {ITEM_BOX_SIMPLE, "box-simple", CATEGORY_BOX},
    {ITEM_BOX_HOMING, "box-homing", CATEGORY_BOX},
    {ITEM_BOX_FRAGMENTARY, "box-fragmentary", CATEGORY_BOX},
    {ITEM_GOODS_01, "goods-01", CATEGORY_GOODS},
}};

}  // namespace

std::string mountPositionName(std::int32_t position)
{
    // MOUNT_NONE has no case of its own and gives the empty text.
    switch (position) {
    case MOUNT_LEFT: return "left";
    case MOUNT_CENTER: return "center";
    case MOUNT_RIGHT: return "right";
    default: return "";
    }
}

std::string categoryName(std::int32_t category)
{
    switch (category) {
    case CATEGORY_WEAPON: return "weapon";
    // Spelled without the "r" that the item names such as "armor-01" have, so one text cannot be
    // derived from the other.
    case CATEGORY_ARMO: return "armo";
    case CATEGORY_ENGINE: return "engine";
    case CATEGORY_RADAR: return "radar";
    case CATEGORY_DRONE: return "drone";
    case CATEGORY_LAUNCHER: return "launcher";
    case CATEGORY_SHIELD: return "shield";
    default: return "";
    }
}

std::string itemName(std::int32_t id)
{
    for (const auto& item : kItems) {
        if (item.id == id)
            return item.name;
    }
    // Reached when no row matched, for instance for 13, a gap in the ids. No return follows, so
    // the macro must not come back.
    LOG_FATAL("Not exist enum.");
}

// Lets a caller test a text first, since itemFromName does not survive an unknown one.
bool isItemName(const std::string& name)
{
    for (const auto& item : kItems) {
        if (name == item.name)
            return true;
    }
    return false;
}

ItemIdentifier itemFromName(const std::string& name)
{
    // "vulcan-01" gives category 1 and id 10. The category comes first in ItemIdentifier, and as
    // both are 32-bit integers, swapping them would still compile.
    for (const auto& item : kItems) {
        if (name == item.name)
            return ItemIdentifier{item.category, item.id};
    }
    LOG_FATAL("ERROR: Can not convert string " << DataNumber::quoted(name) << " to enum" << DataNumber::origin());
}

}  // namespace Enum

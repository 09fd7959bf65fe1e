#pragma once

// Conversions between the briefing's item records and what a profile
// stores, and the goods value the level carries through a mission.

#include "helper/profileitems.h"

#include <string>
#include <vector>

struct ItemData;

namespace Utils {

// The item names joined with the separator; "" for no items.
std::string itemNameList(const std::vector<ItemData*>& items, const char* separator = ",");
// Appends one hold entry per item: its name and its price.
void toHoldItems(std::vector<HoldItem>& out, const std::vector<ItemData*>& items);
// One mount per weapon (category 1) in list order: its name and mount position.
std::vector<WeaponMount> toWeaponMounts(const std::vector<ItemData*>& items);

// The price of the first goods item (category 3) in whole units; 0 without one.
int getGoodsValue(const std::vector<ItemData*>& items);
// Sets the price of the first goods item; nothing without one.
void setGoodsValue(const std::vector<ItemData*>& items, int value);

}  // namespace Utils

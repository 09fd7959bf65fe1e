/*
 * Turns the briefing's item records into the hold and mount entries of a profile, and reads or
 * writes the one price that stands for a mission's goods. The reader and the writer of that price
 * share one search, so both act on the first goods item in list order. The item pointers are
 * dereferenced unchecked, so the lists must hold no null.
 */
#include "helper/utilsitems.h"

#include "brief/itemdata.h"
#include "helper/enum.h"

#include <cmath>

namespace Utils {

namespace {

ItemData* firstGoods(const std::vector<ItemData*>& items)
{
    for (ItemData* item : items) {
        if (item->category == CATEGORY_GOODS)
            return item;
    }
    return nullptr;
}

}  // namespace

std::string itemNameList(const std::vector<ItemData*>& items, const char* separator)
{
    std::string list;
    for (const ItemData* item : items) {
        if (!list.empty())
            list += separator;
        list += Enum::itemName(item->id);
    }
    return list;
}

void toHoldItems(std::vector<HoldItem>& out, const std::vector<ItemData*>& items)
{
    out.reserve(out.size() + items.size());
    for (const ItemData* item : items)
        out.push_back({Enum::itemName(item->id), item->price});
}

std::vector<WeaponMount> toWeaponMounts(const std::vector<ItemData*>& items)
{
    std::vector<WeaponMount> mounts;
    for (const ItemData* item : items) {
        if (item->category == CATEGORY_WEAPON)
            mounts.push_back({Enum::itemName(item->id), Enum::mountPositionName(item->mount)});
    }
    return mounts;
}

int getGoodsValue(const std::vector<ItemData*>& items)
{
    // The range test is negated so that a NaN price, for which each comparison is false, also
    // gives 0.
    const ItemData* goods = firstGoods(items);
    // A price beyond the range of int is no real value; keep the conversion defined.
    if (!goods || !(std::fabs(goods->price) < 2147483520.0f))
        return 0;
    // The cast cuts toward zero: 12.9 gives 12.
    return static_cast<int>(goods->price);
}

void setGoodsValue(const std::vector<ItemData*>& items, int value)
{
    if (ItemData* goods = firstGoods(items))
        goods->price = static_cast<float>(value);
}

}  // namespace Utils

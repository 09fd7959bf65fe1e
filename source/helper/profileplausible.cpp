#include "helper/profile.h"

#include "helper/enum.h"
#include "helper/money.h"

#include <cmath>
#include <string_view>

namespace {

// The settings window's difficulties: 1 (hardest) to 5 (easiest).
constexpr std::int32_t kEasiest = 5;
constexpr std::int32_t kHardest = 1;

Profile::ItemShown gShown = nullptr;

// A name of the item table that the game can also show.
bool usableItem(std::string_view name)
{
    return Enum::isItemName(std::string(name)) && (!gShown || gShown(name));
}

bool printable(const std::string& text)
{
    for (unsigned char c : text) {
        if (c < 0x20 || c == 0x7f)
            return false;
    }
    return true;
}

bool knownList(std::string_view list)
{
    if (list.empty())
        return true;
    std::size_t start = 0;
    while (true) {
        const std::size_t comma = list.find(',', start);
        const std::string_view name = list.substr(start, comma - start);
        if (!usableItem(name))
            return false;
        if (comma == std::string_view::npos)
            return true;
        start = comma + 1;
    }
}

bool flag(std::int32_t value)
{
    return value == 0 || value == 1;
}

// Armour damage is the percentage the armour bar lost.
constexpr std::int32_t kMostDamage = 100;

}  // namespace

void Profile::setShownItems(ItemShown shown)
{
    gShown = shown;
}

bool Profile::isPlausible() const
{
    if (mName.empty() || mName.size() > kTextLimit || !printable(mName))
        return false;
    if (!flag(mCurrent) || !flag(mIndependent) || !flag(mCampaignCompleted))
        return false;
    if (mDifficulty < kHardest || mDifficulty > kEasiest)
        return false;
    // A mission past the last would send every new game to a planet the map
    // does not have; negative money or prices, or more money than a purse
    // holds, were never earned.
    if (mMissionCount < 1 || mMissionCount > kLastMission)
        return false;
    if (mMoney < 0 || mMoney > Money::kMost || mRepairPrice < 0 || mArmorDamage < 0 || mArmorDamage > kMostDamage)
        return false;
    for (std::int32_t count : mMissileCounts) {
        if (count < -1)
            return false;
    }
    if (!knownList(mFittedItems) || !knownList(mSecondItems))
        return false;
    for (const HoldItem& item : mHold) {
        if (!item.name.empty() && !usableItem(item.name))
            return false;
        if (!std::isfinite(item.value))
            return false;
    }
    for (const WeaponMount& mount : mMounts) {
        if (mount.item.empty())
            continue;
        if (!usableItem(mount.item))
            return false;
        if (mount.position != "left" && mount.position != "center" && mount.position != "right")
            return false;
    }
    return true;
}

/*
 * Builds the three lists from the names stored in a profile and later moves records between them
 * so that each ship slot has one record and the hold stays within its room. Records are raw
 * pointers that the destructor deletes list by list, so a record must lie in exactly one list at a
 * time. A move therefore always takes the pointer out of the old list as well.
 */
#include "brief/itemlists.h"

#include "helper/datanumber.h"
#include "brief/itemdata.h"
#include "helper/enum.h"
#include "helper/profile.h"
#include "helper/property.h"
#include "helper/utilsitems.h"
#include "resourcemanager.h"
#include "weapondescription.h"

#include <algorithm>
#include <string>

namespace {

// The ship slot a fitted record takes: weapons by mount, the other kinds
// one slot each; -1 for none.
int shipSlotOf(const ItemData& item)
{
    // Both kinds of key end up in one list of taken slots, so the category keys are shifted by 10
    // away from the mount values.
    switch (item.category) {
    case CATEGORY_WEAPON:
        return item.mount == MOUNT_LEFT || item.mount == MOUNT_CENTER || item.mount == MOUNT_RIGHT ? item.mount : -1;
    case CATEGORY_ARMO:
    case CATEGORY_ENGINE:
    case CATEGORY_RADAR:
    case CATEGORY_DRONE:
    case CATEGORY_LAUNCHER:
    case CATEGORY_SHIELD:
        return 10 + item.category;
    default:
        return -1;
    }
}

ItemData* makeItem(const std::string& name, int owner)
{
    const ItemIdentifier identifier = Enum::itemFromName(name);
    return new ItemData(identifier.id, name, name + "-tooltip", owner, static_cast<ItemCategory>(identifier.category));
}

void copyShotDelay(ItemData& item, const std::string& name)
{
    // A name without a weapon description leaves the delay as the record was made with.
    if (const WeaponDescription* weapon = ResourceManager::instance()->getWeapon(name))
        item.shotDelay = weapon->mShotDelay;
}

MountPosition mountOf(const std::string& position)
{
    if (position == "center")
        return MOUNT_CENTER;
    if (position == "left")
        return MOUNT_LEFT;
    // Every other text, an empty one included, counts as right.
    return MOUNT_RIGHT;
}

}  // namespace

const std::size_t ItemLists::kHoldRoom = Profile::kHoldSlots;

ItemLists::~ItemLists()
{
    for (std::vector<ItemData*>* list : {&fitted, &hold, &shop}) {
        for (ItemData* item : *list)
            delete item;
    }
}

std::unique_ptr<ItemLists> ItemLists::fromProfile(const Profile& profile)
{
    auto lists = std::make_unique<ItemLists>();
    // An item name nobody knows points at the pilot's record.
    const DataNumber::SourceScope from({"profile.dat", "pilot", profile.getName()});

    std::vector<std::string> names;
    profile.getFittedItems(names);
    for (const std::string& name : names) {
        // Weapons are skipped here because the mounts below add them with their position;
        // otherwise each would be listed twice.
        if (name.empty() || Enum::itemFromName(name).category == CATEGORY_WEAPON)
            continue;
        ItemData* item = makeItem(name, ItemData::kOwnerPlayer);
        // Fitted items carry their resale price: one listed at 1000 is worth 500.
        item->price *= 0.5f;
        item->isResalePrice = true;
        if (item->category == CATEGORY_LAUNCHER) {
            if (MissileList* rockets = ResourceManager::instance()->getLauncher(item->id)) {
                // Stops at the shorter of the two lists. The counts go into the resource manager's
                // launcher list, not into the record, and a negative count leaves the quantity
                // there unchanged.
                for (std::size_t i = 0; i < Profile::kMissileKinds && i < rockets->size(); ++i) {
                    if (profile.getMissileCount(i) >= 0)
                        (*rockets)[i]->mQuantity = profile.getMissileCount(i);
                }
            }
        }
        lists->fitted.push_back(item);
    }

    for (std::size_t i = 0; i < Profile::kMounts; ++i) {
        const WeaponMount& mount = profile.getMount(i);
        if (mount.item.empty())
            continue;
        const ItemIdentifier identifier = Enum::itemFromName(mount.item);
        auto* item = new ItemData(identifier.id, mount.item, mount.item + "-tooltip",
                                  static_cast<ItemCategory>(identifier.category), mountOf(mount.position));
        copyShotDelay(*item, mount.item);
        item->price *= 0.5f;
        item->isResalePrice = true;
        lists->fitted.push_back(item);
    }

    for (std::size_t i = 0; i < Profile::kHoldSlots; ++i) {
        const HoldItem& slot = profile.getHoldItem(i);
        if (slot.name.empty())
            continue;
        ItemData* item = makeItem(slot.name, ItemData::kOwnerPlayer);
        item->isResalePrice = true;
        // At a mission count of exactly 1 the price is half the list price, so 800 becomes 400. At
        // any other count the value stored with the hold slot is used as it is.
        item->price = profile.getMissionCount() == 1 ? item->price * 0.5f : slot.value;
        if (item->category == CATEGORY_WEAPON)
            copyShotDelay(*item, slot.name);
        lists->hold.push_back(item);
    }

    names.clear();
    profile.getSecondItems(names);
    for (const std::string& name : names) {
        if (name.empty())
            continue;
        // Stock keeps its full price and is not marked as resale.
        ItemData* item = makeItem(name, ItemData::kOwnerShop);
        copyShotDelay(*item, name);
        lists->shop.push_back(item);
    }
    return lists;
}

ItemLists::Stowed ItemLists::stowWhatDoesNotFit()
{
    std::vector<int> taken;
    std::vector<ItemData*> onShip;
    for (ItemData* item : fitted) {
        const int slot = shipSlotOf(*item);
        // List order decides: of two weapons on the left mount the first stays and the second goes
        // to the hold.
        if (slot >= 0 && std::find(taken.begin(), taken.end(), slot) == taken.end()) {
            taken.push_back(slot);
            onShip.push_back(item);
        } else {
            // A record in the hold sits on no mount, so its old position is cleared.
            item->mount = MOUNT_NONE;
            hold.push_back(item);
        }
    }
    fitted = std::move(onShip);

    Stowed stowed;
    if (hold.size() <= kHoldRoom)
        return stowed;
    // The surplus is copied out before resize drops those pointers. A hold two records over its
    // room gives up its last two, including any that just came off the ship.
    const std::vector<ItemData*> sold(hold.begin() + static_cast<std::ptrdiff_t>(kHoldRoom), hold.end());
    hold.resize(kHoldRoom);
    stowed.names = Utils::itemNameList(sold, ", ");
    for (ItemData* item : sold) {
        // The price is added before sellToShop runs, so paid counts what the record was worth in
        // the hold.
        stowed.paid += item->price;
        item->sellToShop();
        shop.push_back(item);
    }
    return stowed;
}

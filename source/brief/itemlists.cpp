#include "brief/itemlists.h"

#include "helper/datanumber.h"
#include "brief/itemdata.h"
#include "helper/enum.h"
#include "helper/profile.h"
#include "helper/property.h"
#include "resourcemanager.h"
#include "weapondescription.h"

#include <string>

namespace {

ItemData* makeItem(const std::string& name, int owner)
{
    const ItemIdentifier identifier = Enum::itemFromName(name);
    return new ItemData(identifier.id, name, name + "-tooltip", owner, static_cast<ItemCategory>(identifier.category));
}

void copyShotDelay(ItemData& item, const std::string& name)
{
    if (const WeaponDescription* weapon = ResourceManager::instance()->getWeapon(name))
        item.shotDelay = weapon->mShotDelay;
}

MountPosition mountOf(const std::string& position)
{
    if (position == "center")
        return MOUNT_CENTER;
    if (position == "left")
        return MOUNT_LEFT;
    return MOUNT_RIGHT;
}

}  // namespace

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
        if (name.empty() || Enum::itemFromName(name).category == CATEGORY_WEAPON)
            continue;
        ItemData* item = makeItem(name, ItemData::kOwnerPlayer);
        item->price *= 0.5f;
        item->isResalePrice = true;
        if (item->category == CATEGORY_LAUNCHER) {
            if (MissileList* rockets = ResourceManager::instance()->getLauncher(item->id)) {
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
        ItemData* item = makeItem(name, ItemData::kOwnerShop);
        copyShotDelay(*item, name);
        lists->shop.push_back(item);
    }
    return lists;
}

#pragma once

#include <memory>
#include <vector>

class Profile;
struct ItemData;

// The three item lists of a game in progress: the ship's fitted items, its
// hold and the shop's stock. The lists own their records.
struct ItemLists
{
    ItemLists() = default;
    ItemLists(const ItemLists&) = delete;
    ItemLists& operator=(const ItemLists&) = delete;
    ~ItemLists();

    // The lists a new game starts with from the profile: the fitted items
    // (weapons from the mounts, the launcher's rocket counts applied), the
    // hold and the shop's stock. An unknown item name is fatal.
    static std::unique_ptr<ItemLists> fromProfile(const Profile& profile);

    std::vector<ItemData*> fitted;
    std::vector<ItemData*> hold;
    std::vector<ItemData*> shop;
};

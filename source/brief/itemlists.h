#pragma once

#include <cstddef>
#include <memory>
#include <string>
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

    // The records the hold keeps: as many as a pilot's record stores, one
    // a record however they stack, so that the hold is stored whole.
    static const std::size_t kHoldRoom;

    // What the hold had no room for and the shop's stock took instead.
    struct Stowed
    {
        // Their names joined with ", "; "" when the hold had room for all.
        std::string names;
        // What the shop paid: the records' prices in the hold, as a sale
        // would.
        double paid = 0.0;
    };

    // Nothing won or owned is thrown away for want of room. Fitted records
    // that no ship slot takes (a second one for a slot, a weapon without a
    // mount, a kind the ship has no slot for) join the hold; then what the
    // hold has no room for, its last records first, passes to the shop's
    // stock as sold, where the pilot can buy it back.
    Stowed stowWhatDoesNotFit();

    std::vector<ItemData*> fitted;
    std::vector<ItemData*> hold;
    std::vector<ItemData*> shop;
};

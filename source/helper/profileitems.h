#pragma once

// The two kinds of item entries a profile keeps besides its item lists: what
// lies in a cargo slot and which weapon sits on which mount. The briefing
// builds them from its item records (Utils::toHoldItems,
// Utils::toWeaponMounts) and the profile stores them.

#include <string>

struct HoldItem
{
    std::string name;  // item name, "" for an empty slot
    float value = -1.0f;
};

struct WeaponMount
{
    std::string item;      // item name, "" for an empty mount
    std::string position;  // "left", "center" or "right"
};

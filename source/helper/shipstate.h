#pragma once

// What the briefing hands to a profile when it saves the ship after a
// mission (Profile::setShipState).

#include "helper/profileitems.h"

#include <string>
#include <vector>

struct ShipState
{
    int money = 0;
    int missionCount = 0;
    int armorDamage = 0;
    int repairPrice = 0;
    std::string secondItems;  // comma-separated names of the items owned but not fitted
    std::string fittedItems;  // comma-separated names of the fitted equipment
    std::vector<HoldItem> hold;
    std::vector<WeaponMount> mounts;
};

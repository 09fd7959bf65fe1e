#pragma once

// One piece of equipment the player owns, fits, carries in the hold or can
// buy. Item lists (fitted items, hold, shop stock) are vectors of pointers to
// these records; the item widget that shows a record owns it.

#include "helper/enum.h"

#include <string_view>

class hgeSprite;

struct ItemData
{
    static constexpr int kOwnerPlayer = 0;
    static constexpr int kOwnerShop = 1;

    // An item that sits on no mount.
    ItemData(int id, std::string_view iconSprite, std::string_view tooltipSprite, int owner, ItemCategory category);
    // A player's item on a weapon mount.
    ItemData(int id, std::string_view iconSprite, std::string_view tooltipSprite, ItemCategory category,
             MountPosition mount);

    // Whether a record of the named item can be made: the loaded resources
    // hold its picture and its tooltip (named after it, "-tooltip" added).
    static bool canShow(std::string_view name);

    // The record passes to the shop, sold: the shop's again, and a resale
    // price becomes the full price the shop asks.
    void sellToShop();

    int category;
    int id;
    // The resource manager's shared sprites, not owned: a change of hot spot
    // or colour shows on every record of the same item.
    hgeSprite* icon;
    hgeSprite* tooltip;
    int owner;
    int mount;
    // Last screen position of the item's picture (tooltips, shop flights).
    int x = 0;
    int y = 0;
    // The share of the price the shop pays back.
    float resaleFactor = 0.5f;
    float price;
    // price holds the resale value.
    bool isResalePrice = false;
    float tooltipScale = 0.0f;
    // Seconds between shots of the item's weapon or launcher; 0 for others.
    float shotDelay = 0.0f;
    // Seconds since a fitted gun last fired; the level advances it.
    float fireTimer = 0.0f;
};

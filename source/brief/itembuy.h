#pragma once

// The shop's buy area, above the money: the place a purchase is dropped on.

#include "brief/itemsell.h"

class ItemBuy : public ItemSell
{
public:
    ItemBuy();
};

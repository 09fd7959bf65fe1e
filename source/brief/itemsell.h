#pragma once

// The shop's sell area: the place a sale is dropped on. It holds nothing
// itself; its four slots lie over it and a drop beside them goes into the
// first free one.

#include "brief/item.h"

class ItemSell : public Item
{
public:
    ItemSell();

    void put(ItemData* item) override {}
    ItemData* take() override { return nullptr; }
    bool isEmpty() const override { return false; }

protected:
    ItemSell(std::string kind, int x, int y);
};

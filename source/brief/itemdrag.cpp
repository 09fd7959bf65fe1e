#include "brief/itemdrag.h"

ItemDrag::ItemDrag() : Item("itemdrag")
{
    setSize(kSize, kSize);
    setVisible(false);
}

void ItemDrag::put(ItemData* item)
{
    Item::put(item);
    setVisible(item != nullptr);
}

ItemData* ItemDrag::take()
{
    ItemData* item = Item::take();
    setVisible(false);
    return item;
}

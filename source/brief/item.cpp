/*
 * Owns the record a slot holds: put deletes a different one it replaces, take gives it up
 * undeleted, and the destructor deletes what is left.
 */
#include "brief/item.h"

#include "brief/itemdata.h"

#include <utility>

Item::Item(std::string kind) : mKind(std::move(kind))
{
    setId("item");
    setOpaque(false);
}

Item::~Item()
{
    delete mItem;
}

void Item::put(ItemData* item)
{
    if (item != mItem) {
        delete mItem;
    }
    mItem = item;
}

ItemData* Item::take()
{
    ItemData* item = mItem;
    mItem = nullptr;
    return item;
}

float Item::getPrice() const
{
    return mItem ? mItem->price : 0.0f;
}

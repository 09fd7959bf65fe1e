/*
 * Sets up two drop areas of the same size, 315 by 250, which differ only in kind name and
 * position.
 */
#include "brief/itemsell.h"

#include "brief/itembuy.h"

#include <utility>

namespace {

constexpr int kWidth = 315;
constexpr int kHeight = 250;

}  // namespace

ItemSell::ItemSell() : ItemSell("itemsell", 360, 486)
{
}

ItemSell::ItemSell(std::string kind, int x, int y) : Item(std::move(kind))
{
    setDimension(gcn::Rectangle(x, y, kWidth, kHeight));
}

ItemBuy::ItemBuy() : ItemSell("itembuy", 358, 86)
{
}

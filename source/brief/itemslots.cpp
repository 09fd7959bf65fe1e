/*
 * Carries a dragged record from slot to slot for the tabs. pickUp moves it into the drag widget,
 * dropTarget finds what it was let go over, and then flight or flyBack sends the widget to a slot,
 * while returnCarried puts the record back without a flight. The record stays in the drag widget
 * between these steps, and the flying flag tells whether the mouse or an appearance moves it.
 */
#include "brief/itemslots.h"

#include "appearance/gobackappearance.h"
#include "brief/appearancerunner.h"
#include "brief/itemdata.h"
#include "brief/itemdrag.h"
#include "brief/itemhold.h"
#include "helper/enum.h"
#include "log.h"
#include "resourcemanager.h"

#include <guichan/mouseevent.hpp>
#include <guichan/widgets/container.hpp>

#include <iterator>

namespace ItemSlots {

Item* asItem(gcn::Widget* widget)
{
    // The id stands in for a type check, so the cast holds only while no other widget uses "item".
    if (!widget || widget->getId() != "item")
        return nullptr;
    return static_cast<Item*>(widget);
}

void discard(ItemData* item, const char* where)
{
    if (!item)
        return;
    LOG_WARNING("No free slot for \"" << Enum::itemName(item->id) << "\" in the " << where << "; the item is dropped");
    delete item;
}

bool remove(const std::vector<ItemHold*>& slots, const ItemData* item)
{
    for (ItemHold* slot : slots) {
        if (slot->remove(item))
            return true;
    }
    return false;
}

gcn::Widget* dropTarget(gcn::Container* tab, gcn::Widget* source, ItemDrag* drag, const gcn::MouseEvent& event)
{
    // The event is relative to the source, the lookup to the tab: source 300, event 20, tab 100
    // gives 220.
    int sourceX = 0;
    int sourceY = 0;
    source->getAbsolutePosition(sourceX, sourceY);
    int tabX = 0;
    int tabY = 0;
    tab->getAbsolutePosition(tabX, tabY);
    ItemData* item = drag->take();
    // take shrank the picture, so full size is restored; the flying flag keeps logic from moving
    // the widget to the mouse.
    drag->setScale(1.0f);
    drag->setFlying(true);
    // A slot whose icon is still settling takes no input: the drop finds
    // what lies under it.
    const int x = sourceX + event.getX() - tabX;
    const int y = sourceY + event.getY() - tabY;
    gcn::Widget* passed[8];
    std::size_t count = 0;
    gcn::Widget* target = tab->getWidgetAt(x, y);
    // Each disabled widget is hidden so that the next lookup reaches the one below it. At most
    // eight are passed; after that the lookup's result is returned even if disabled.
    while (target && !target->isEnabled() && count < std::size(passed)) {
        passed[count++] = target;
        target->setVisible(false);
        target = tab->getWidgetAt(x, y);
    }
    while (count > 0)
        passed[--count]->setVisible(true);
    drag->put(item);
    return target;
}

void pickUp(ItemDrag* drag, Item* source, const gcn::MouseEvent& event)
{
    drag->put(source->take());
    drag->setFlying(false);
    drag->setHome(source);
    // Grabbed at 80 in a slot 126 wide, the offset is 80 - 63 = 17.
    drag->setGrab(event.getX() - source->getWidth() / 2, event.getY() - source->getHeight() / 2);
    centreOn(drag, source);
}

std::unique_ptr<GoBackAppearance> flight(ItemDrag* drag, Item* target, AppearanceListener* listener, float delay)
{
    // Set at once, so the widget does not follow the mouse during the delay. The caller must hand
    // the appearance to a runner.
    drag->setFlying(true);
    auto appearance = std::make_unique<GoBackAppearance>(target, drag, listener);
    appearance->setDelay(delay);
    return appearance;
}

void flyBack(AppearanceRunner& appearances, ItemDrag* drag, Item* source)
{
    ResourceManager::instance()->playSound("error-put-item");
    appearances.add(flight(drag, source, nullptr));
}

bool returnCarried(ItemDrag* drag)
{
    Item* home = drag->getHome();
    // A flying record is left to its appearance, which still has to land it.
    if (drag->isEmpty() || drag->isFlying() || !home)
        return false;
    home->put(drag->take());
    return true;
}

void centreOn(ItemDrag* drag, const gcn::Widget* slot)
{
    // Works only when both share a parent. A 226 wide widget over a 126 wide slot at 50 goes to 50
    // - 50 = 0.
    drag->setPosition(slot->getX() - (drag->getWidth() - slot->getWidth()) / 2,
                      slot->getY() - (drag->getHeight() - slot->getHeight()) / 2);
}

}  // namespace ItemSlots

#pragma once

// What the briefing's tabs do alike with their slots: placing a record in
// the first slot that takes it, taking a record out of whichever stack holds
// it, finding where a dragged record was dropped, and starting the flight
// that lands it.

#include "brief/item.h"

#include <memory>
#include <vector>

class AppearanceListener;
class AppearanceRunner;
class GoBackAppearance;
class ItemDrag;
class ItemHold;
struct ItemData;

namespace gcn {
class Container;
class MouseEvent;
class Widget;
}  // namespace gcn

namespace ItemSlots {

// The item widget, or null for any other widget.
Item* asItem(gcn::Widget* widget);

// The first slot in order that accepts the record, or null.
template <class Slot>
Slot* firstAccepting(const std::vector<Slot*>& slots, const ItemData* item)
{
    for (Slot* slot : slots) {
        if (slot->accepts(item))
            return slot;
    }
    return nullptr;
}

template <class Slot>
Slot* firstEmpty(const std::vector<Slot*>& slots)
{
    for (Slot* slot : slots) {
        if (slot->isEmpty())
            return slot;
    }
    return nullptr;
}

template <class Slot>
int countEmpty(const std::vector<Slot*>& slots)
{
    int count = 0;
    for (const Slot* slot : slots)
        count += slot->isEmpty() ? 1 : 0;
    return count;
}

// A record that its owner can place nowhere: it is deleted, with a warning
// naming the item, instead of being lost.
void discard(ItemData* item, const char* where);

// Puts the record into the first slot that accepts it; false when none does
// (the record stays with the caller).
template <class Slot>
bool place(const std::vector<Slot*>& slots, ItemData* item)
{
    Slot* slot = firstAccepting(slots, item);
    if (!slot)
        return false;
    slot->put(item);
    return true;
}

// Takes the record out of the stack that holds it, wherever it lies; false
// when no slot holds it.
bool remove(const std::vector<ItemHold*>& slots, const ItemData* item);

// Where a drag that began in the source slot was let go: the tab's child
// under the mouse, looked up with the drag widget empty and so hidden (the
// record goes back into it afterwards).
gcn::Widget* dropTarget(gcn::Container* tab, gcn::Widget* source, ItemDrag* drag, const gcn::MouseEvent& event);

// The drag widget picks the source's record up where the mouse grabbed it.
void pickUp(ItemDrag* drag, Item* source, const gcn::MouseEvent& event);

// Sends the drag widget flying into the slot, after the delay; the listener
// hears of the landing.
std::unique_ptr<GoBackAppearance> flight(ItemDrag* drag, Item* target, AppearanceListener* listener,
                                         float delay = 0.0f);

// A drop the target refuses: the error sound, and the drag widget flies
// back into the slot the drag began in.
void flyBack(AppearanceRunner& appearances, ItemDrag* drag, Item* source);

// A record still carried on the pointer goes back into the slot it was
// picked up from at once; false when the drag widget carries none.
bool returnCarried(ItemDrag* drag);

// Puts the drag widget centred on the slot.
void centreOn(ItemDrag* drag, const gcn::Widget* slot);

}  // namespace ItemSlots

/*
 * Runs the screen where items are dragged between the ship's slots and the hold, and where armour
 * damage is repaired for money. Slots hold the item records, while two extra drag widgets carry a
 * record that is on the pointer or displaced by a swap. A drag goes from mouseDragged, which lifts
 * the record and starts a blinking highlight, to mouseReleased, which finds the target and lets
 * drop decide between a landing, a swap and a return. Movements run as appearances that logic
 * advances each frame, so a record in flight is in no slot until it lands. Code that reads or
 * takes the slots' contents should therefore call landItems first.
 */
#include "brief/tabship.h"

#include "appearance/gobackappearance.h"
#include "brief/itemdata.h"
#include "brief/itemdrag.h"
#include "brief/itemhold.h"
#include "brief/itemlists.h"
#include "brief/itemship.h"
#include "brief/itemslots.h"
#include "brief/radarlistener.h"
#include "brief/tabshop.h"
#include "entity/entity.h"
#include "game.h"
#include "hge/hgesprite.h"
#include "helper/enum.h"
#include "helper/hgeimagefont.h"
#include "helper/property.h"
#include "helper/utilsitems.h"
#include "level/bararmo.h"
#include "modifier/alphamodifier.h"
#include "modifier/repeatsequencemodifier.h"
#include "resourcemanager.h"
#include "widget/image.h"
#include "widget/imagebutton.h"

#include <guichan/actionevent.hpp>
#include <guichan/font.hpp>
#include <guichan/graphics.hpp>
#include <guichan/mouseevent.hpp>
#include <guichan/widgets/label.hpp>
#include <hge.h>

namespace {

// Alpha units per second of a slot highlight's blink.
constexpr float kBlinkSpeed = 500.0f;
// Room for the armour bar's thirteen segments and its repair flash.
constexpr int kBarWidth = 200;
constexpr int kBarHeight = 30;

// Returns a new label that the caller must own; buildLayout puts each one into a unique_ptr.
// Without the font the label keeps the GUI's default one.
gcn::Label* caption(const std::string& text, int x, int y)
{
    auto* label = new gcn::Label(text);
    if (HGEImageFont* font = ResourceManager::instance()->getGuiFont("neuropol-18"))
        label->setFont(font);
    label->setForegroundColor(gcn::Color(255, 255, 255, 255));
    // Measures the text with the font set above, so it has to come after setFont.
    label->adjustSize();
    label->setPosition(x, y);
    return label;
}

}  // namespace

// The slots must exist before any record is placed, so buildLayout runs first. The hold list goes
// in before the fitted one, so a fitted record that finds no ship slot only gets the room the
// hold's own records leave.
TabShip::TabShip(std::vector<ItemData*>& hold, std::vector<ItemData*>& fitted) : mHge(hgeCreate(HGE_VERSION))
{
    const Game* game = Game::instance();
    setSize(static_cast<int>(game->mWidth), static_cast<int>(game->mHeight));
    // An opaque container would fill its area with the base colour when it draws itself, covering
    // the background that draw renders before it.
    setOpaque(false);
    setFrameSize(0);
    buildLayout();
    addToHold(hold);
    placeFittedItems(fitted);
}

// The container does not own the widgets added to it. The slots are held by plain pointers and are
// deleted here; the other widgets go with their unique_ptr members. Release pairs with the
// hgeCreate call of the constructor.
TabShip::~TabShip()
{
    for (ItemHold* slot : mHold)
        delete slot;
    for (ItemShip* slot : mShip)
        delete slot;
    mHge->Release();
}

void TabShip::buildLayout()
{
    ResourceManager* resources = ResourceManager::instance();
    mBackground = std::make_unique<Image>(resources->getSprite("tab-ship"));
    mArmourCaption.reset(caption(resources->getString("label-state-armo"), 719, 100));
    mRepairCaption.reset(caption(resources->getString("label-repair"), 700, 162));
    mCostLabel.reset(caption("0", 800, 162));
    mRepair = std::make_unique<ImageButton>("repair");
    mRepair->setImage(resources->getSprite("btn-repair-default"));
    mRepair->mSpriteHover = resources->getSprite("btn-repair-hover");
    mRepair->mSpritePressed = resources->getSprite("btn-repair-pressed");
    mRepair->mSpriteDisabled = resources->getSprite("btn-repair-disabled");
    mRepair->setPosition(905, 115);
    mRepair->addActionListener(this);
    mRepair->addMouseListener(this);
    mBar = std::make_unique<BarArmo>();
    // The GUI draws nothing of a widget without a size.
    mBar->setDimension(gcn::Rectangle(700, 126, kBarWidth, kBarHeight));

    // Children are drawn in the order they are added, so the order of the add calls in this method
    // is also the stacking order.
    add(mArmourCaption.get());
    add(mRepairCaption.get());
    add(mCostLabel.get());
    add(mRepair.get());
    add(mBar.get());

    static constexpr int kRows[] = {234, 318, 402, 486, 570, 654};
    static constexpr int kTooltipY[] = {-20, 0, 0, 0, 50, 100};
    for (int row = 0; row < 6; ++row) {
        for (int column = 0; column < 2; ++column) {
            // Two columns by six rows, filled row by row: mHold[0] is the top left stack, mHold[1]
            // the one to its right. This is also the order in which the hold's records are listed
            // later.
            auto* slot = new ItemHold(column == 0 ? 694 : 837, kRows[row], kTooltipY[row], ItemData::kOwnerPlayer,
                                      column == 1, this);
            mHold.push_back(slot);
            add(slot);
        }
    }

    struct ShipSlot
    {
        // Address of the member pointer that receives the slot, so one loop fills both the named
        // members used by getSlot and the mShip list used for searches.
        ItemShip** named;
        int category;
        // Here size is the width. The height equals it in each row of the table but the drone's,
        // which is 166 by 146.
        int x, y, size, tooltipX, tooltipY;
        int height;
    };
    const ShipSlot slots[] = {
        {&mArmour, CATEGORY_ARMO, 85, 89, 146, -350, -200, 146},
        {&mDrone, CATEGORY_DRONE, 480, 90, 166, 0, -200, 146},
        {&mLeft, CATEGORY_WEAPON, 58, 226, 226, -350, -200, 226},
        {&mCentre, CATEGORY_WEAPON, 248, 103, 226, -350, -200, 226},
        {&mRight, CATEGORY_WEAPON, 440, 226, 226, 170, 0, 226},
        {&mLauncher, CATEGORY_LAUNCHER, 246, 325, 226, -350, -100, 226},
        {&mShield, CATEGORY_SHIELD, 454, 505, 188, 170, 0, 188},
        {&mRadarSlot, CATEGORY_RADAR, 74, 505, 188, -350, 0, 188},
        {&mEngine, CATEGORY_ENGINE, 267, 529, 188, -350, 0, 188},
    };
    for (const ShipSlot& entry : slots) {
        auto* slot = new ItemShip(entry.x, entry.y, entry.tooltipX, entry.tooltipY, entry.category, this);
        slot->setSize(entry.size, entry.height);
        *entry.named = slot;
        mShip.push_back(slot);
        add(slot);
    }

    // Added after the slots so that a carried or displaced item is drawn over them.
    mDrag = std::make_unique<ItemDrag>();
    mDragSwap = std::make_unique<ItemDrag>();
    add(mDrag.get());
    add(mDragSwap.get());

    struct HighlightEntry
    {
        const char* name;
        float x, y;
        const char* sprite;
    };
    static constexpr HighlightEntry kHighlights[] = {
        {"weapon", 68, 114, "tabship-weapon"}, {"armo", 96, 98, "tabship-armor"},
        {"drone", 503, 98, "tabship-drone"},   {"launcher", 258, 351, "tabship-rocket"},
        {"radar", 68, 496, "tabship-radar"},   {"shield", 456, 502, "tabship-shield"},
        {"engine", 281, 523, "tabship-engine"},
    };
    for (const HighlightEntry& entry : kHighlights) {
        auto* entity = new Entity();
        // blink and stopBlink find the entity by Enum::categoryName, so these names must match
        // what that function returns; a category without a match simply gets no highlight. All
        // three weapon slots share one entity.
        entity->mName = entry.name;
        entity->setSprite(resources->getSprite(entry.sprite, true, true));
        // Hidden until the first drag of its category. The stored x and y are relative to the tab;
        // draw turns them into screen positions.
        entity->mVisible = false;
        addEntity(entity);
        mHighlights.push_back({entity, entry.x, entry.y});
    }
}

// ------------------------------------------------------------------ records

void TabShip::addToHold(std::vector<ItemData*>& items)
{
    // A record that no hold slot takes is discarded, so after this call the caller must not use
    // the pointers it passed in.
    for (ItemData* item : items) {
        if (!ItemSlots::place(mHold, item))
            ItemSlots::discard(item, "hold");
    }
    items.clear();
}

void TabShip::placeFittedItems(std::vector<ItemData*>& items)
{
    // A record no ship slot takes is kept in the hold.
    std::vector<ItemData*> spare;
    for (ItemData* item : items) {
        // A slot takes one record here. With two left weapons in the list, the first is fitted and
        // the second goes to the hold.
        ItemShip* slot = getSlot(item->category, item->mount);
        if (slot && slot->isEmpty())
            slot->put(item);
        else
            spare.push_back(item);
    }
    items.clear();
    addToHold(spare);
}

ItemShip* TabShip::getSlot(int category, int mount) const
{
    // The mount only matters for weapons. An unknown category or weapon mount gives null, which
    // callers have to check.
    switch (category) {
    case CATEGORY_WEAPON:
        return mount == MOUNT_LEFT ? mLeft : mount == MOUNT_CENTER ? mCentre : mount == MOUNT_RIGHT ? mRight : nullptr;
    case CATEGORY_ARMO: return mArmour;
    case CATEGORY_ENGINE: return mEngine;
    case CATEGORY_RADAR: return mRadarSlot;
    case CATEGORY_DRONE: return mDrone;
    case CATEGORY_LAUNCHER: return mLauncher;
    case CATEGORY_SHIELD: return mShield;
    default: return nullptr;
    }
}

// Empties the ship slots and hands the records to the caller. A weapon's mount is set from the
// slot it sits in, since the slot and not the record's earlier value says where it is fitted now.
std::vector<ItemData*> TabShip::takeFittedItems()
{
    std::vector<ItemData*> items;
    const int mounts[] = {MOUNT_LEFT, MOUNT_CENTER, MOUNT_RIGHT};
    ItemShip* weapons[] = {mLeft, mCentre, mRight};
    for (int i = 0; i < 3; ++i) {
        if (ItemData* item = weapons[i]->take()) {
            item->mount = mounts[i];
            items.push_back(item);
        }
    }
    for (ItemShip* slot : {mArmour, mDrone, mLauncher, mShield, mRadarSlot, mEngine}) {
        if (ItemData* item = slot->take())
            items.push_back(item);
    }
    return items;
}

std::vector<ItemData*> TabShip::takeHoldItems()
{
    std::vector<ItemData*> items;
    for (ItemHold* slot : mHold)
        slot->takeAll(items, Item::kNoOwner);
    return items;
}

std::vector<ItemData*> TabShip::holdItems() const
{
    std::vector<ItemData*> items;
    for (const ItemHold* slot : mHold)
        slot->copyAll(items, Item::kNoOwner);
    return items;
}

void TabShip::landItems()
{
    // Flights land first, then the carried record is returned. With nothing to return, the drag
    // state is left as it is.
    mAppearances.landFlights();
    if (!ItemSlots::returnCarried(mDrag.get()))
        return;
    // stopBlink finds the highlight through mDragCategory, so it must run before that is reset.
    if (mDragging)
        stopBlink();
    mDragging = false;
    mDragCategory = 0;
}

// Several slots can share a category: for weapons, one filled mount out of three is enough.
bool TabShip::hasFitted(int category) const
{
    for (const ItemShip* slot : mShip) {
        if (slot->getCategory() == category && !slot->isEmpty())
            return true;
    }
    return false;
}

// Lists the weapons as left, right, centre, unlike takeFittedItems, and leaves the records in
// their slots.
std::string TabShip::fittedNames() const
{
    std::vector<ItemData*> items;
    for (ItemShip* slot : {mLeft, mRight, mCentre, mArmour, mDrone, mLauncher, mShield, mRadarSlot, mEngine}) {
        if (ItemData* item = slot->getItem())
            items.push_back(item);
    }
    return Utils::itemNameList(items);
}

std::vector<HoldItem> TabShip::holdRecords() const
{
    std::vector<HoldItem> records;
    Utils::toHoldItems(records, holdItems());
    return records;
}

// The records stay fitted, but their mounts are brought up to date on the way, even though the
// method is const: the slots hold pointers to records that can be changed.
std::vector<WeaponMount> TabShip::weaponMounts() const
{
    std::vector<ItemData*> weapons;
    const int mounts[] = {MOUNT_LEFT, MOUNT_CENTER, MOUNT_RIGHT};
    ItemShip* slots[] = {mLeft, mCentre, mRight};
    for (int i = 0; i < 3; ++i) {
        if (ItemData* item = slots[i]->getItem()) {
            item->mount = mounts[i];
            weapons.push_back(item);
        }
    }
    return Utils::toWeaponMounts(weapons);
}

void TabShip::onItemsRemoved(const std::vector<ItemData*>& items)
{
    for (const ItemData* item : items)
        ItemSlots::remove(mHold, item);
}

void TabShip::onItemsAdded(const std::vector<ItemData*>& items)
{
    // addToHold empties the list it is given, so it works on a copy of the caller's list.
    std::vector<ItemData*> added(items);
    addToHold(added);
}

// ------------------------------------------------------------------ armour

void TabShip::setArmour(int damagePercent, int repairCost)
{
    // The two properties written through here are the repair's state: repair reads the price back
    // from "cost-repair-armor" and updates both after a payment.
    setCost(repairCost);
    mBar->setDamagePercent(static_cast<float>(damagePercent));
    Property::setInt("damaged-armor", damagePercent);
}

void TabShip::setCost(int cost)
{
    // The label and the property change together so that the price shown is the price charged. A
    // label does not resize with its caption, hence adjustSize for a number with more digits.
    mCostLabel->setCaption(std::to_string(cost));
    mCostLabel->adjustSize();
    Property::setInt("cost-repair-armor", cost);
}

const std::string& TabShip::getCostText() const
{
    return mCostLabel->getCaption();
}

void TabShip::action(const gcn::ActionEvent& actionEvent)
{
    if (actionEvent.getId() == "repair")
        repair();
}

void TabShip::repair()
{
    // Nothing to do on a whole bar, and without a shop there is no purse to pay from.
    if (mBar->getPercent() == 100 || !mShop)
        return;
    const int cost = Property::getInt("cost-repair-armor");
    const int money = mShop->getMoney();
    if (money <= 0)
        return;
    ResourceManager* resources = ResourceManager::instance();
    // Enough money for the full price: the whole price is paid, and both price and damage go to
    // zero.
    if (money >= cost) {
        resources->playSound("btn-click");
        mBar->mAnimatedChange = 0;
        mBar->mPendingChange = -1;
        mShop->subtractMoney(cost);
        setCost(0);
        Property::setInt("damaged-armor", 0);
        return;
    }
    // Two units of money buy one percent: an odd unit stays in the purse.
    const int percent = money / 2;
    // A single unit of money buys nothing, so it is neither taken nor answered with a click.
    if (percent == 0)
        return;
    resources->playSound("btn-click");
    mBar->changeByPercent(-percent);
    mShop->subtractMoney(2 * percent);
    // With a price of 60 and 25 in the purse, percent is 12: 24 is spent, 1 stays, the new price
    // is 36 and the remaining damage 18 percent.
    const int newCost = cost - 2 * percent;
    setCost(newCost);
    Property::setInt("damaged-armor", newCost / 2);
}

// ------------------------------------------------------------------ frames

void TabShip::logic()
{
    const float dt = mHge->Timer_GetDelta();
    float x = 0.0f;
    float y = 0.0f;
    mHge->Input_GetMousePos(&x, &y);
    // A carried item covers the slots under it from the mouse events.
    if (mDrag->isEmpty())
        mHover.follow(x, y, slotAt(x, y));
    mHover.logic(dt);
    mAppearances.run(dt);
    updateEntities(dt);
    processEntities();
    gcn::Container::logic();
    // Checked each frame, so the button follows the bar while a repair is animated and needs no
    // notice when the bar reaches 100.
    mRepair->setEnabled(mBar->getPercent() != 100);
}

void TabShip::draw(gcn::Graphics* graphics)
{
    const gcn::ClipRectangle& area = graphics->getCurrentClipArea();
    if (mBackground && mBackground->getSprite())
        mBackground->getSprite()->Render(static_cast<float>(area.xOffset), static_cast<float>(area.yOffset));
    for (const Highlight& highlight : mHighlights) {
        // Entities are drawn in screen coordinates, outside the widget tree, so the tab's current
        // offset is added before each rendering.
        highlight.entity->mX = static_cast<float>(area.xOffset) + highlight.x;
        highlight.entity->mY = static_cast<float>(area.yOffset) + highlight.y;
    }
    // Highlights are drawn over the background but under the slots; the appearances come last and
    // lie over the widgets.
    renderEntities();
    gcn::Container::draw(graphics);
    mAppearances.render();
}

// ------------------------------------------------------------------- mouse

Item* TabShip::slotAt(float x, float y) const
{
    // The first slot that covers the point wins, hold before ship, then in the order the slots
    // were created. Null means the pointer is over none of them.
    for (ItemHold* slot : mHold) {
        if (ItemHover::covers(*slot, x, y))
            return slot;
    }
    for (ItemShip* slot : mShip) {
        if (ItemHover::covers(*slot, x, y))
            return slot;
    }
    return nullptr;
}

void TabShip::mouseEntered(gcn::MouseEvent& mouseEvent)
{
    gcn::Widget* source = mouseEvent.getSource();
    if (Item* slot = ItemSlots::asItem(source)) {
        // The kind check keeps the drag widgets, which may also be items, from being treated as
        // slots.
        if (slot->getKind() == "itemhold" || slot->getKind() == "itemship")
            mHover.enter(slot);
    } else if (source == mRepair.get() && mRepair->isEnabled()) {
        ResourceManager::instance()->playSound("btn-hover");
    }
}

void TabShip::mouseExited(gcn::MouseEvent& mouseEvent)
{
    if (Item* slot = ItemSlots::asItem(mouseEvent.getSource()))
        mHover.exit(slot);
}

void TabShip::mouseMoved(gcn::MouseEvent& mouseEvent)
{
    mHover.moved();
}

void TabShip::mouseDragged(gcn::MouseEvent& mouseEvent)
{
    if (!mHover.beginDrag())
        return;
    Item* source = ItemSlots::asItem(mouseEvent.getSource());
    if (!source || source->isEmpty() || (source->getKind() != "itemhold" && source->getKind() != "itemship"))
        return;
    // Drag events repeat while the button is held; mDragging makes the blink start once per drag.
    // The category is read before pickUp, which can leave the source empty.
    if (!mDragging) {
        blink(source->getItem()->category);
        mDragging = true;
        mDragCategory = source->getItem()->category;
    }
    // A record is already being carried, so later events of the same drag must not lift another
    // one from the stack.
    if (!mDrag->isEmpty())
        return;
    ItemSlots::pickUp(mDrag.get(), source, mouseEvent);
    mHover.clearItem();
    if (source->getKind() == "itemship") {
        ResourceManager::instance()->playSound("get-item-from-ship");
        mDrag->setScale(1.0f);
    } else {
        ResourceManager::instance()->playSound("item");
    }
}

void TabShip::blink(int category)
{
    auto* entity = static_cast<Entity*>(findEntityByName(Enum::categoryName(category)));
    if (!entity)
        return;
    auto* blinking = new RepeatSequenceModifier();
    // One pass raises the alpha, the next lowers it, and the sequence repeats until stopBlink. At
    // 500 units per second a sweep over the full 255 takes about half a second.
    blinking->addModifier(new AlphaModifier(entity->getSprite(), kBlinkSpeed, 1, false));
    blinking->addModifier(new AlphaModifier(entity->getSprite(), kBlinkSpeed, -1, false));
    entity->addModifier(blinking);
    entity->mVisible = true;
}

void TabShip::stopBlink()
{
    auto* entity = static_cast<Entity*>(findEntityByName(Enum::categoryName(mDragCategory)));
    if (!entity)
        return;
    // The repeating blink has to go first, or it would keep raising the alpha against the final
    // fade. The entity stays visible; the fade is what hides it.
    entity->removeAllModifiers();
    entity->addModifier(new AlphaModifier(entity->getSprite(), kBlinkSpeed, -1, true));
}

void TabShip::mouseReleased(gcn::MouseEvent& mouseEvent)
{
    // A release ends the drag it belongs to, whatever else runs (a tooltip
    // may have opened under the carried item); only an item already flying
    // to a slot is no longer carried.
    Item* source = ItemSlots::asItem(mouseEvent.getSource());
    if (!source || mDrag->isEmpty() || mDrag->isFlying())
        return;
    if (mDragging)
        stopBlink();
    mDragging = false;
    mDragCategory = 0;
    // The target is null when the drop hits no item widget; drop treats that like a refusal.
    Item* target = ItemSlots::asItem(ItemSlots::dropTarget(this, source, mDrag.get(), mouseEvent));
    drop(source, target, mDrag->getItem());
}

// Settles where the carried record goes. Each refusal returns early with a flight back to the
// source; the paths that pass end in the flight to the target on the last line.
void TabShip::drop(Item* source, Item* target, ItemData* item)
{
    if (!target || !target->accepts(item)) {
        ItemSlots::flyBack(mAppearances, mDrag.get(), source);
        return;
    }
    ResourceManager* resources = ResourceManager::instance();
    const bool toShip = target->getKind() == "itemship";
    // The hold keeps no more records than a pilot's record stores.
    if (!toShip && source->getKind() == "itemship" && holdItems().size() >= ItemLists::kHoldRoom) {
        ItemSlots::flyBack(mAppearances, mDrag.get(), source);
        return;
    }
    // An empty target takes the item directly. Stacking is only considered for the hold, so an
    // occupied ship slot always means a swap or a return.
    if (target->isEmpty()) {
        resources->playSound(toShip ? "put-item-to-ship" : "item");
    } else if (!toShip && target->canStack(item)) {
        // Nothing is displaced here: the item joins the records already in the stack.
        resources->playSound("error-put-item");
    } else if (!source->isEmpty()) {
        // The displaced item would join records of another item.
        ItemSlots::flyBack(mAppearances, mDrag.get(), source);
        return;
    } else {
        resources->playSound(toShip ? "put-item-to-ship" : "item");
        // A swap needs an empty source. Taking one of three equal items leaves two behind, so the
        // drop is refused above; taking the only one frees the slot for the displaced record. The
        // target is emptied before the carried item's flight to it is added.
        mDragSwap->put(target->take());
        mDragSwap->setScale(1.0f);
        ItemSlots::centreOn(mDragSwap.get(), target);
        mAppearances.add(ItemSlots::flight(mDragSwap.get(), source, mShop));
    }
    // Moves within the hold or within the ship do not concern the listener, so slots of the same
    // kind are skipped.
    if (item->category == CATEGORY_RADAR && target->getKind() != source->getKind() && mRadar)
        mRadar->setRadarItem(toShip ? item : nullptr);
    mAppearances.add(ItemSlots::flight(mDrag.get(), target, mShop));
}

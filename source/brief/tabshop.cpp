/*
 * Stages a trade between the shop and the player and settles it when the pay button is pressed. A
 * mouse drag moves a record from a slot into mDrag, and drop() queues the flight that carries it
 * on to another slot or back. Each logic() call advances the flights and then adds up the staged
 * prices into mBalance, which action() checks and pay() books. Records travel as plain pointers,
 * so one has to sit in a single place at a time, and its owner field decides whether the tab may
 * delete it.
 */
#include "brief/tabshop.h"

#include "appearance/gobackappearance.h"
#include "brief/itembuy.h"
#include "brief/itemdata.h"
#include "brief/itemdrag.h"
#include "brief/itemlists.h"
#include "brief/itemhold.h"
#include "brief/itemsell.h"
#include "brief/itemshop.h"
#include "brief/itemslots.h"
#include "game.h"
#include "helper/hgeimagefont.h"
#include "helper/money.h"
#include "helper/utilsitems.h"
#include "log.h"
#include "resourcemanager.h"
#include "widget/image.h"
#include "widget/simpleimagebutton.h"
#include "window/msgbox.h"

#include <guichan/actionevent.hpp>
#include <guichan/graphics.hpp>
#include <guichan/mouseevent.hpp>
#include <guichan/widgets/label.hpp>
#include <hge.h>

#include <cmath>

namespace {

// A record bought or sold waits this long before it flies to its place.
constexpr float kFlyInDelay = 0.45f;
const gcn::Color kCaptionColour(2, 255, 252, 255);

// Makes a caption that the caller owns. Without a width the label fits its text; with one the text
// is centred in a box that wide, and a height of 0 means one line of the font.
gcn::Label* label(const std::string& text, const char* font, int x, int y, int width = 0, int height = 0)
{
    auto* widget = new gcn::Label(text);
    if (HGEImageFont* guiFont = ResourceManager::instance()->getGuiFont(font))
        widget->setFont(guiFont);
    widget->setForegroundColor(kCaptionColour);
    widget->adjustSize();
    if (width > 0) {
        widget->setSize(width, height > 0 ? height : widget->getFont()->getHeight());
        widget->setAlignment(gcn::Graphics::CENTER);
    }
    widget->setPosition(x, y);
    return widget;
}

}  // namespace

// The slots have to exist before the two fills, which look for a place in them. The drag widget is
// added after the slots because Guichan draws children in the order they were added, and a carried
// record must show above them.
TabShop::TabShop(const std::vector<ItemData*>& hold, std::vector<ItemData*>& shop) : mHge(hgeCreate(HGE_VERSION))
{
    const Game* game = Game::instance();
    setSize(static_cast<int>(game->mWidth), static_cast<int>(game->mHeight));
    setOpaque(false);
    setFrameSize(0);
    buildLabels();
    buildSlots();
    mDrag = std::make_unique<ItemDrag>();
    add(mDrag.get());
    fillHoldView(hold, false);
    fillStock(shop, false);
}

TabShop::~TabShop()
{
    // The player's records belong to the ship tab: whatever carries one
    // here lets go of it first.
    auto release = [](ItemDrag* drag) {
        if (drag->getItem() && drag->getItem()->owner == ItemData::kOwnerPlayer)
            drag->take();
    };
    release(mDrag.get());
    for (const auto& flight : mFlights)
        release(flight.get());
    for (ItemShop* slot : mHoldView)
        delete slot;
    for (ItemShop* slot : mStock)
        delete slot;
    for (ItemShop* slot : mDropped)
        delete slot;
    for (ItemData* item : mUnshown)
        delete item;
    for (ItemHold* slot : mSell)
        delete slot;
    for (ItemHold* slot : mBuy)
        delete slot;
    mHge->Release();
}

void TabShop::buildLabels()
{
    ResourceManager* resources = ResourceManager::instance();
    mBackground = std::make_unique<Image>(resources->getSprite("tab-shop"));
    mTitle.reset(label(resources->getString("tab-shop"), "neuropol-36", 85, 96));
    mHoldCaption.reset(label(resources->getString("label-hold"), "neuropol-36", 757, 96));
    mBuyCaption.reset(label(resources->getString("label-buy"), "neuropol-27", 380, 96, 275));
    mSellCaption.reset(label(resources->getString("label-sell"), "neuropol-27", 380, 497, 275));
    mMoneyLabel.reset(label("0", "neuropol-30", 535, 360, 133, 30));
    mSum.reset(label("0", "neuropol-30", 370, 360, 133, 30));

    mPay = std::make_unique<SimpleImageButton>(resources->getString("label-pay"), "pay", this);
    mPay->addMouseListener(this);
    if (HGEImageFont* font = resources->getGuiFont("neuropol-36"))
        mPay->setFont(font);
    mPay->setForegroundColor(gcn::Color(2, 230, 230, 255));
    mPay->mHoverColor = gcn::Color(200, 255, 255, 255);
    mPay->mDisabledColor = gcn::Color(209, 209, 209, 190);
    mPay->setDimension(gcn::Rectangle(371, 419, 295, 42));

    add(mBackground.get());
    add(mTitle.get());
    add(mHoldCaption.get());
    add(mBuyCaption.get());
    add(mSellCaption.get());
    add(mPay.get());
    add(mMoneyLabel.get());
    add(mSum.get());
}

// Slots are listed row by row, left column first. Counting rows from 0, row 3 of the right-hand
// stock column is index 3 * 2 + 1 = 7, at (206, 402).
void TabShop::buildSlots()
{
    static constexpr int kStockRows[] = {150, 234, 318, 402, 486, 570, 654};
    static constexpr int kStockTooltipY[] = {-100, -20, 0, 0, 0, 50, 100};
    for (int row = 0; row < 7; ++row) {
        for (int column = 0; column < 2; ++column) {
            auto* slot = new ItemShop(column == 0 ? 63 : 206, kStockRows[row], kStockTooltipY[row],
                                      ItemData::kOwnerShop, column == 1, this);
            mStock.push_back(slot);
            add(slot);
        }
    }
    for (int row = 0; row < 6; ++row) {
        for (int column = 0; column < 2; ++column) {
            auto* slot = new ItemShop(column == 0 ? 694 : 837, kStockRows[row], kStockTooltipY[row],
                                      ItemData::kOwnerPlayer, column == 1, this);
            // The ship tab keeps using these records, so a slot here must not delete what it
            // shows.
            slot->setOwnsItems(false);
            mHoldView.push_back(slot);
            add(slot);
        }
    }
    auto addArea = [this](std::vector<ItemHold*>& slots, const int rows[2], const int tooltipY[2], int owner) {
        for (int row = 0; row < 2; ++row) {
            for (int column = 0; column < 2; ++column) {
                auto* slot = new ItemHold(column == 0 ? 384 : 528, rows[row], tooltipY[row], owner, column == 1, this);
                slots.push_back(slot);
                add(slot);
            }
        }
    };
    static constexpr int kSellRows[] = {552, 636};
    static constexpr int kSellTooltipY[] = {50, 100};
    static constexpr int kBuyRows[] = {155, 239};
    static constexpr int kBuyTooltipY[] = {-100, -50};
    mSellArea = std::make_unique<ItemSell>();
    add(mSellArea.get());
    addArea(mSell, kSellRows, kSellTooltipY, ItemData::kOwnerPlayer);
    for (ItemHold* slot : mSell)
        slot->setOwnsItems(false);
    mBuyArea = std::make_unique<ItemBuy>();
    add(mBuyArea.get());
    addArea(mBuy, kBuyRows, kBuyTooltipY, ItemData::kOwnerShop);
}

// ------------------------------------------------------------------ money

void TabShop::setMoney(int money)
{
    mMoney = money;
    mMoneyLabel->setCaption(std::to_string(money));
}

const std::string& TabShop::getSumText() const
{
    return mSum->getCaption();
}

const std::string& TabShop::getMoneyText() const
{
    return mMoneyLabel->getCaption();
}

// Called from every logic(), so nothing that stages or unstages a record has to report it. In
// between, mBalance keeps the figure of the last call.
void TabShop::updateSum()
{
    float sell = 0.0f;
    for (const ItemHold* slot : mSell)
        sell += slot->getPrice();
    float buy = 0.0f;
    for (const ItemHold* slot : mBuy)
        buy += slot->getPrice();
    mBalance = sell - buy;
    // No trade gives more than a purse holds; prices from the data may be
    // anything, and the figure's conversion must stay defined.
    const int shown = Money::add(0, mBalance);
    if (shown == mShownBalance)
        return;
    mShownBalance = shown;
    // Appended, not "+" + text: GCC 12's optimiser warns falsely about that
    // form (-Wrestrict).
    std::string caption = shown > 0 ? "+" : "";
    caption += std::to_string(shown);
    mSum->setCaption(caption);
}

// ---------------------------------------------------------------- records

void TabShop::fillStock(std::vector<ItemData*>& items, bool animated)
{
    // Finds a place for each record in turn. One that fits nowhere goes to mUnshown, so the tab
    // still holds it and can free it.
    for (ItemData* item : items) {
        ItemShop* slot = ItemSlots::firstAccepting(mStock, item);
        if (!slot)
            mUnshown.push_back(item);
        else if (animated)
            flyInto(slot, item);
        else
            slot->put(item);
    }
    // The records now belong to this tab, so the caller's list must not name them as well. A
    // caller that still needs the pointers passes a copy, as pay() does.
    items.clear();
}

void TabShop::fillHoldView(const std::vector<ItemData*>& items, bool animated)
{
    // A record the view has no room for stays in the ship's hold unseen
    // here; the ship tab owns it.
    for (ItemData* item : items) {
        ItemShop* slot = ItemSlots::firstAccepting(mHoldView, item);
        if (!slot)
            continue;
        if (animated)
            flyInto(slot, item);
        else
            slot->put(item);
    }
}

// Hands out an idle carrier and makes a new one only when all are busy. The caller has to put a
// record in before asking again, or it gets the same widget twice. Holding them by unique_ptr
// keeps earlier pointers valid while mFlights grows.
ItemDrag* TabShop::newFlightWidget()
{
    for (const auto& flight : mFlights) {
        if (flight->isEmpty() && !flight->isFlying())
            return flight.get();
    }
    mFlights.push_back(std::make_unique<ItemDrag>());
    add(mFlights.back().get());
    return mFlights.back().get();
}

// Sends a record from the point in item->x and item->y, which takeArea() sets to the corner of the
// slot it left. Half the difference in size is taken off to centre the carrier there: one 20 px
// wider than the slot starts 10 px further left.
void TabShop::flyInto(Item* slot, ItemData* item)
{
    ItemDrag* drag = newFlightWidget();
    drag->put(item);
    drag->setScale(ItemDrag::kSmallScale);
    drag->setPosition(item->x - (drag->getWidth() - slot->getWidth()) / 2,
                      item->y - (drag->getHeight() - slot->getHeight()) / 2);
    // The record is in the carrier until it lands, so the slot is marked now rather than left
    // looking free.
    slot->setLocked(true);
    mAppearances.add(ItemSlots::flight(drag, slot, nullptr, kFlyInDelay));
}

void TabShop::takeArea(const std::vector<ItemHold*>& area, std::vector<ItemData*>& out, int owner, PriceRule rule)
{
    for (ItemHold* slot : area) {
        // takeAll() appends, and out may already hold records of earlier slots; only those from
        // this index on came from this slot.
        const std::size_t first = out.size();
        slot->takeAll(out, owner);
        for (std::size_t i = first; i < out.size(); ++i) {
            ItemData* item = out[i];
            item->x = slot->getX();
            item->y = slot->getY();
            if (rule == PriceRule::Bought) {
                // A purchase is worth its resale price from now on, cut to a whole number: a
                // factor of 0.5 on a price of 75 gives 37.5, stored as 37. Keep reaches neither
                // branch, which is how onLeave() undoes a staging without touching prices.
                item->price = std::trunc(item->resaleFactor * item->price);
                item->isResalePrice = true;
            } else if (rule == PriceRule::Sold) {
                item->sellToShop();
            }
        }
    }
}

void TabShop::onLeave()
{
    // The records keep the owner they had, and the fills run without flights, so the slots are
    // complete when this returns.
    std::vector<ItemData*> bought;
    takeArea(mBuy, bought, ItemData::kOwnerShop, PriceRule::Keep);
    fillStock(bought, false);
    std::vector<ItemData*> sold;
    takeArea(mSell, sold, ItemData::kOwnerPlayer, PriceRule::Keep);
    fillHoldView(sold, false);
}

void TabShop::landItems()
{
    // Flights first: mDrag itself may be flying to a slot after a drop, and landing it leaves only
    // a record still on the pointer to be returned.
    mAppearances.landFlights();
    ItemSlots::returnCarried(mDrag.get());
}

std::string TabShop::stockNames() const
{
    std::vector<ItemData*> items;
    for (const ItemShop* slot : mStock)
        slot->copyAll(items, Item::kNoOwner);
    items.insert(items.end(), mUnshown.begin(), mUnshown.end());
    for (const ItemHold* slot : mBuy)
        slot->copyAll(items, Item::kNoOwner);
    return Utils::itemNameList(items);
}

std::vector<ItemData*> TabShop::takeStockItems()
{
    std::vector<ItemData*> items;
    for (ItemShop* slot : mStock)
        slot->takeAll(items, Item::kNoOwner);
    // The caller takes over these records too, and the list is cleared so that the destructor does
    // not delete them. Staged purchases are missing here unless onLeave() has put them back first.
    items.insert(items.end(), mUnshown.begin(), mUnshown.end());
    mUnshown.clear();
    return items;
}

void TabShop::dropGoodsSlots()
{
    for (auto it = mStock.begin(); it != mStock.end();) {
        const ItemData* front = (*it)->getItem();
        if (front && front->category == CATEGORY_GOODS) {
            // The slot is still a child of the container, so it is set aside and not deleted. Out
            // of mStock, its records no longer count in stockNames() or takeStockItems().
            mDropped.push_back(*it);
            it = mStock.erase(it);
        } else {
            ++it;
        }
    }
    for (auto it = mUnshown.begin(); it != mUnshown.end();) {
        if ((*it)->category == CATEGORY_GOODS) {
            delete *it;
            it = mUnshown.erase(it);
        } else {
            ++it;
        }
    }
}

void TabShop::clearHoldView()
{
    // The list is only a place to empty the slots into; dropping it frees nothing, since the ship
    // tab owns the records.
    std::vector<ItemData*> shown;
    for (ItemShop* slot : mHoldView)
        slot->takeAll(shown, Item::kNoOwner);
}

void TabShop::onItemReturnedToShip(ItemData* item)
{
    for (ItemShop* slot : mHoldView) {
        if (slot->remove(item))
            return;
    }
}

void TabShop::onItemReturnedToHold(ItemData* item)
{
    for (const ItemShop* slot : mHoldView) {
        if (slot->holds(item))
            return;
    }
    fillHoldView({item}, false);
}

// -------------------------------------------------------------------- pay

void TabShop::action(const gcn::ActionEvent& actionEvent)
{
    if (actionEvent.getId() == "ok-msgbox")
        ResourceManager::instance()->playSound("close-msg");
    if (actionEvent.getId() != "pay")
        return;
    ResourceManager* resources = ResourceManager::instance();
    // An even trade, say 50 sold against 50 bought, has balance 0 and still goes through because
    // something is staged. With 100 in the purse, a balance of -120 would leave -20 and is
    // refused, while -90 leaves 10.
    const int balance = Money::add(0, mBalance);
    // These count occupied slots, not records: a stack of three is one, and is taken to need one
    // free slot on the other side.
    const int sales = static_cast<int>(mSell.size()) - ItemSlots::countEmpty(mSell);
    const int purchases = static_cast<int>(mBuy.size()) - ItemSlots::countEmpty(mBuy);
    // A purse stops at its cap: a trade that would cut the money there is
    // refused like one the money does not cover.
    if ((balance == 0 && sales == 0 && purchases == 0) || Money::add(mMoney, mBalance) < 0 ||
        !Money::fits(mMoney, mBalance)) {
        resources->playSound("pay-error");
        return;
    }
    // Refused the same way when what changes hands has nowhere to go, and
    // the pilot is told why.
    const char* noRoom = nullptr;
    // Two limits apply: the free slots in the view, and the number of single records in the ship's
    // hold, where a stack of three counts three.
    if (ItemSlots::countEmpty(mHoldView) < purchases || holdRecordsAfterTrade() > ItemLists::kHoldRoom)
        noRoom = "pay-hold-full";
    else if (ItemSlots::countEmpty(mStock) < sales)
        noRoom = "pay-stock-full";
    if (noRoom) {
        resources->playSound("pay-error");
        refuse(noRoom);
        return;
    }
    resources->playSound("pay");
    pay();
}

// Ten records in the view, one of the player's in flight and two staged for purchase make 13. A
// flight may also carry one of the shop's, which is why the owner is checked.
std::size_t TabShop::holdRecordsAfterTrade() const
{
    // The ship's hold holds every record of the player's this tab shows:
    // in the hold view, carried or flying to it, and staged for sale (those
    // leave with the trade); the purchases join them.
    std::size_t records = 0;
    for (const ItemShop* slot : mHoldView)
        records += slot->getCount();
    for (const ItemHold* slot : mBuy)
        records += slot->getCount();
    auto count = [&records](const ItemDrag* drag) {
        if (drag->getItem() && drag->getItem()->owner == ItemData::kOwnerPlayer)
            ++records;
    };
    count(mDrag.get());
    for (const auto& flight : mFlights)
        count(flight.get());
    return records;
}

void TabShop::refuse(const char* why)
{
    ResourceManager* resources = ResourceManager::instance();
    const std::string text = resources->getString(why);
    LOG_INFO("pay refused: " << text);
    // The container keeps a plain pointer, so the old box has to leave it before the assignment
    // below destroys it.
    if (mRefusal)
        remove(mRefusal.get());
    mRefusal = std::make_unique<MsgBox>(resources->getString("pay-refused"), text,
                                        resources->getString("button-label-ok"), "ok-msgbox", this);
    add(mRefusal.get());
}

void TabShop::pay()
{
    const float balance = mBalance;
    std::vector<ItemData*> bought;
    // The owner is changed before the fills, because the hold view and the stock are built for one
    // owner each.
    takeArea(mBuy, bought, ItemData::kOwnerPlayer, PriceRule::Bought);
    std::vector<ItemData*> sold;
    takeArea(mSell, sold, ItemData::kOwnerShop, PriceRule::Sold);
    fillHoldView(bought, true);
    // fillStock() empties the list it is given, and the ship listener still needs sold.
    std::vector<ItemData*> toStock(sold);
    fillStock(toStock, true);
    setMoney(Money::add(mMoney, balance));
    // What a purchase made room for comes into sight.
    std::vector<ItemData*> unshown;
    // Swapped out because fillStock() may push records back into mUnshown; passing that list
    // itself would change it during the loop and then clear it.
    unshown.swap(mUnshown);
    fillStock(unshown, false);
    if (mShip) {
        mShip->onItemsRemoved(sold);
        mShip->onItemsAdded(bought);
    }
}

// ----------------------------------------------------------------- frames

void TabShop::logic()
{
    const float dt = mHge->Timer_GetDelta();
    float x = 0.0f;
    float y = 0.0f;
    mHge->Input_GetMousePos(&x, &y);
    // A carried item covers the slots under it from the mouse events.
    if (mDrag->isEmpty())
        mHover.follow(x, y, slotAt(x, y));
    mHover.logic(dt);
    // Flights move before the sum is taken, so a record that lands in a sell or buy slot now is
    // priced in this frame.
    mAppearances.run(dt);
    gcn::Container::logic();
    updateSum();
    // A refusal's box that has closed itself goes.
    if (mRefusal && !mRefusal->isVisible()) {
        remove(mRefusal.get());
        mRefusal.reset();
    }
}

void TabShop::draw(gcn::Graphics* graphics)
{
    gcn::Container::draw(graphics);
    mAppearances.render();
}

// ------------------------------------------------------------------ mouse

Item* TabShop::slotAt(float x, float y) const
{
    // The lists go by pointer, since a braced list of vectors would copy them. The first slot
    // under the point wins.
    for (const auto* slots : {&mStock, &mHoldView}) {
        for (ItemShop* slot : *slots) {
            if (ItemHover::covers(*slot, x, y))
                return slot;
        }
    }
    for (const auto* slots : {&mSell, &mBuy}) {
        for (ItemHold* slot : *slots) {
            if (ItemHover::covers(*slot, x, y))
                return slot;
        }
    }
    return nullptr;
}

void TabShop::mouseEntered(gcn::MouseEvent& mouseEvent)
{
    gcn::Widget* source = mouseEvent.getSource();
    if (Item* slot = ItemSlots::asItem(source))
        mHover.enter(slot);
    else if (source == mPay.get())
        ResourceManager::instance()->playSound("btn-hover");
}

void TabShop::mouseExited(gcn::MouseEvent& mouseEvent)
{
    if (Item* slot = ItemSlots::asItem(mouseEvent.getSource()))
        mHover.exit(slot);
}

void TabShop::mouseMoved(gcn::MouseEvent& mouseEvent)
{
    mHover.moved();
}

void TabShop::mouseDragged(gcn::MouseEvent& mouseEvent)
{
    if (!mHover.beginDrag())
        return;
    Item* source = ItemSlots::asItem(mouseEvent.getSource());
    // One record is carried at a time, so a new drag has to wait until the previous one has left
    // mDrag empty.
    if (!source || source->isEmpty() || !mDrag->isEmpty())
        return;
    ResourceManager::instance()->playSound("item");
    ItemSlots::pickUp(mDrag.get(), source, mouseEvent);
    mHover.clearItem();
}

void TabShop::mouseReleased(gcn::MouseEvent& mouseEvent)
{
    // A release ends the drag it belongs to, whatever else runs (a tooltip
    // may have opened under the carried item); only an item already flying
    // to a slot is no longer carried.
    Item* source = ItemSlots::asItem(mouseEvent.getSource());
    if (!source || mDrag->isEmpty() || mDrag->isFlying())
        return;
    Item* target = ItemSlots::asItem(ItemSlots::dropTarget(this, source, mDrag.get(), mouseEvent));
    // A drop on the area beside its slots counts as one on the first empty slot: with the first
    // two taken, it goes to the third.
    if (target && target == mSellArea.get()) {
        if (ItemHold* slot = ItemSlots::firstEmpty(mSell))
            target = slot;
    } else if (target && target == mBuyArea.get()) {
        if (ItemHold* slot = ItemSlots::firstEmpty(mBuy))
            target = slot;
    }
    drop(source, target, mDrag->getItem());
}

void TabShop::drop(Item* source, Item* target, ItemData* item)
{
    // A drop ends in one of three ways: the record flies back, joins the target, or changes places
    // with what lies there.
    if (!target || !target->acceptsOwner(item)) {
        ItemSlots::flyBack(mAppearances, mDrag.get(), source);
        return;
    }
    if (target->canStack(item)) {
        ResourceManager::instance()->playSound("item");
    } else {
        // A swap must not leave two items in one stack.
        auto* stack = static_cast<ItemHold*>(target);
        // The displaced record goes to the source, which must therefore be empty: dragging one out
        // of a stack of three leaves two there, and the swap is refused. A target with two records
        // is refused as well, since only one of them would move out.
        if (!source->isEmpty() || stack->getCount() > 1) {
            ItemSlots::flyBack(mAppearances, mDrag.get(), source);
            return;
        }
        // mDrag is busy with the dropped record, so the displaced one needs a carrier of its own.
        ItemDrag* displaced = newFlightWidget();
        displaced->put(target->take());
        displaced->setScale(ItemDrag::kSmallScale);
        ItemSlots::centreOn(displaced, target);
        mAppearances.add(ItemSlots::flight(displaced, source, nullptr, kFlyInDelay));
    }
    mAppearances.add(ItemSlots::flight(mDrag.get(), target, nullptr));
}

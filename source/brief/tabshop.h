#pragma once

// The shop tab of the briefing: the shop's stock on the left, a view of the
// ship's hold on the right, and between them the buy and sell areas where a
// trade is staged, the money, the balance of the staged trade and the pay
// button. Nothing changes hands until "pay". The shop owns its own records
// (stock, buy slots); the player's records belong to the ship tab and are
// only shown here.

#include "brief/appearancerunner.h"
#include "brief/itemhover.h"
#include "modifier/appearancelistener.h"

#include <guichan/actionlistener.hpp>
#include <guichan/mouselistener.hpp>
#include <guichan/widgets/container.hpp>

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

class HGE;
class Image;
class Item;
class ItemBuy;
class ItemDrag;
class ItemHold;
class ItemSell;
class ItemShop;
class MsgBox;
class SimpleImageButton;
struct ItemData;

namespace gcn {
class Label;
}

class TabShop : public gcn::Container,
                public gcn::MouseListener,
                public gcn::ActionListener,
                public AppearanceListener
{
public:
    // hold: the ship tab's records, shown here; shop: the stock, taken over
    // (the list is emptied).
    TabShop(const std::vector<ItemData*>& hold, std::vector<ItemData*>& shop);
    TabShop(const TabShop&) = delete;
    TabShop& operator=(const TabShop&) = delete;
    ~TabShop() override;

    // Hears of purchases and sales: the ship tab.
    void setShipListener(AppearanceListener* ship) { mShip = ship; }

    int getMoney() const { return mMoney; }
    void setMoney(int money);
    void subtractMoney(int amount) { setMoney(mMoney - amount); }
    // The staged trade's balance: what the player gets (positive) or pays.
    float getBalance() const { return mBalance; }

    // Staged records go back unchanged: purchases to the stock, sales to the
    // hold view.
    void onLeave();
    // Every record in flight lands in its slot at once, and one still on the
    // pointer goes back where it came from: read before that, the slots
    // miss them.
    void landItems();
    // The stock's names (the unshown ones too), then those staged for
    // purchase, joined with ",".
    std::string stockNames() const;
    std::vector<ItemData*> takeStockItems();
    // Goods stay on the planet: their stock slots leave the stock.
    void dropGoodsSlots();
    // The hold view lets go of the ship's records (they leave for a mission).
    void clearHoldView();

    void onItemReturnedToShip(ItemData* item) override;
    void onItemReturnedToHold(ItemData* item) override;

    void action(const gcn::ActionEvent& actionEvent) override;
    void logic() override;
    void draw(gcn::Graphics* graphics) override;

    void mouseEntered(gcn::MouseEvent& mouseEvent) override;
    void mouseExited(gcn::MouseEvent& mouseEvent) override;
    void mouseMoved(gcn::MouseEvent& mouseEvent) override;
    void mouseDragged(gcn::MouseEvent& mouseEvent) override;
    void mouseReleased(gcn::MouseEvent& mouseEvent) override;

    // For the tests and the benchmark.
    const std::vector<ItemShop*>& getStock() const { return mStock; }
    const std::vector<ItemShop*>& getHoldView() const { return mHoldView; }
    const std::vector<ItemHold*>& getSellSlots() const { return mSell; }
    const std::vector<ItemHold*>& getBuySlots() const { return mBuy; }
    ItemSell* getSellArea() const { return mSellArea.get(); }
    ItemBuy* getBuyArea() const { return mBuyArea.get(); }
    const std::string& getSumText() const;
    const std::string& getMoneyText() const;
    SimpleImageButton* getPayButton() const { return mPay.get(); }
    ItemDrag* getDrag() const { return mDrag.get(); }
    const AppearanceRunner& getAppearances() const { return mAppearances; }
    // The box that says why the last pay was refused; null once it closed.
    MsgBox* getRefusal() const { return mRefusal.get(); }

private:
    enum class PriceRule
    {
        Keep,
        Bought,
        Sold
    };

    void buildLabels();
    void buildSlots();
    // Each record into the first stock or hold-view slot that takes it; with
    // flights it flies there from where it was.
    void fillStock(std::vector<ItemData*>& items, bool animated);
    void fillHoldView(const std::vector<ItemData*>& items, bool animated);
    void flyInto(Item* slot, ItemData* item);
    // Empties the staged slots into out, the records given to the owner.
    static void takeArea(const std::vector<ItemHold*>& area, std::vector<ItemData*>& out, int owner, PriceRule rule);
    void updateSum();
    // The records the ship's hold would hold after the staged trade.
    std::size_t holdRecordsAfterTrade() const;
    // A pay refused for want of room: the line and the box that say why
    // (the string named).
    void refuse(const char* why);
    void pay();
    ItemDrag* newFlightWidget();
    // The slot whose tooltip the pointer (screen coordinates) asks for.
    Item* slotAt(float x, float y) const;
    void drop(Item* source, Item* target, ItemData* item);

    HGE* mHge;
    AppearanceRunner mAppearances;
    ItemHover mHover{mAppearances};
    AppearanceListener* mShip = nullptr;
    std::unique_ptr<ItemDrag> mDrag;
    std::unique_ptr<ItemSell> mSellArea;
    std::unique_ptr<ItemBuy> mBuyArea;
    std::unique_ptr<Image> mBackground;
    std::unique_ptr<gcn::Label> mTitle;
    std::unique_ptr<gcn::Label> mHoldCaption;
    std::unique_ptr<gcn::Label> mBuyCaption;
    std::unique_ptr<gcn::Label> mSellCaption;
    std::unique_ptr<gcn::Label> mSum;
    std::unique_ptr<gcn::Label> mMoneyLabel;
    std::unique_ptr<SimpleImageButton> mPay;
    std::vector<std::unique_ptr<ItemDrag>> mFlights;
    std::vector<ItemShop*> mHoldView;
    std::vector<ItemShop*> mStock;
    // Goods slots that left the stock; deleted with the tab.
    std::vector<ItemShop*> mDropped;
    // Stock the 14 slots have no room for: kept, named and handed on with
    // the rest, and shown as slots free up.
    std::vector<ItemData*> mUnshown;
    std::vector<ItemHold*> mSell;
    std::vector<ItemHold*> mBuy;
    std::unique_ptr<MsgBox> mRefusal;
    int mMoney = 0;
    float mBalance = 0.0f;
    // What the sum label shows, so that it is rewritten only on a change.
    int mShownBalance = 0;
};

#pragma once

// The ship-fitting tab of the briefing: the ship's nine slots, the hold's
// twelve stacks, the armour bar with its repair button, and drag and drop
// between them. It owns the records on the ship and in the hold; the shop
// tab shows the hold's records a second time and hears of every landing.

#include "brief/appearancerunner.h"
#include "brief/itemhover.h"
#include "entity/entityrenderable.h"
#include "helper/profileitems.h"
#include "modifier/appearancelistener.h"

#include <guichan/actionlistener.hpp>
#include <guichan/mouselistener.hpp>
#include <guichan/widgets/container.hpp>

#include <memory>
#include <string>
#include <vector>

class BarArmo;
class HGE;
class Image;
class ImageButton;
class Item;
class ItemDrag;
class ItemHold;
class ItemShip;
class RadarListener;
class TabShop;
struct ItemData;

namespace gcn {
class Label;
}

class TabShip : public gcn::Container,
                public gcn::ActionListener,
                public gcn::MouseListener,
                public AppearanceListener,
                public EntityRenderable
{
public:
    // Takes the records of both lists over (the lists are emptied).
    TabShip(std::vector<ItemData*>& hold, std::vector<ItemData*>& fitted);
    TabShip(const TabShip&) = delete;
    TabShip& operator=(const TabShip&) = delete;
    ~TabShip() override;

    void setRadarListener(RadarListener* radar) { mRadar = radar; }
    // The shop hears of landings, and keeps the money the repair spends.
    void setShop(TabShop* shop) { mShop = shop; }
    // Armour damage in percent and the price of a full repair.
    void setArmour(int damagePercent, int repairCost);

    // Each record into the first hold slot that accepts it.
    void addToHold(std::vector<ItemData*>& items);
    // Each record onto the ship slot of its category (weapons by mount).
    void placeFittedItems(std::vector<ItemData*>& items);
    // The ship's records, left, centre and right weapon first (with their
    // mounts set), then armour, drone, launcher, shield, radar, engine.
    std::vector<ItemData*> takeFittedItems();
    std::vector<ItemData*> takeHoldItems();
    // The hold's records in slot order, still held here.
    std::vector<ItemData*> holdItems() const;
    bool hasFitted(int category) const;
    // Every record in flight lands in its slot at once, and one still on the
    // pointer goes back where it came from: read before that, the slots
    // miss them.
    void landItems();

    std::string fittedNames() const;
    std::vector<HoldItem> holdRecords() const;
    std::vector<WeaponMount> weaponMounts() const;

    void onItemsRemoved(const std::vector<ItemData*>& items) override;
    void onItemsAdded(const std::vector<ItemData*>& items) override;

    void action(const gcn::ActionEvent& actionEvent) override;
    void logic() override;
    void draw(gcn::Graphics* graphics) override;

    void mouseEntered(gcn::MouseEvent& mouseEvent) override;
    void mouseExited(gcn::MouseEvent& mouseEvent) override;
    void mouseMoved(gcn::MouseEvent& mouseEvent) override;
    void mouseDragged(gcn::MouseEvent& mouseEvent) override;
    void mouseReleased(gcn::MouseEvent& mouseEvent) override;

    // For the tests and the benchmark.
    const std::vector<ItemHold*>& getHoldSlots() const { return mHold; }
    ItemShip* getSlot(int category, int mount = 3) const;
    BarArmo* getArmourBar() const { return mBar.get(); }
    ImageButton* getRepairButton() const { return mRepair.get(); }
    const std::string& getCostText() const;
    const AppearanceRunner& getAppearances() const { return mAppearances; }
    ItemDrag* getDrag() const { return mDrag.get(); }

private:
    void buildLayout();
    void repair();
    void blink(int category);
    void stopBlink();
    void setCost(int cost);
    void drop(Item* source, Item* target, ItemData* item);
    // The slot whose tooltip the pointer (screen coordinates) asks for.
    Item* slotAt(float x, float y) const;

    HGE* mHge;
    std::unique_ptr<Image> mBackground;
    std::unique_ptr<gcn::Label> mArmourCaption;
    std::unique_ptr<gcn::Label> mRepairCaption;
    std::unique_ptr<gcn::Label> mCostLabel;
    std::unique_ptr<ImageButton> mRepair;
    AppearanceRunner mAppearances;
    ItemHover mHover{mAppearances};
    std::unique_ptr<BarArmo> mBar;
    std::unique_ptr<ItemDrag> mDrag;
    // Carries the item a swap displaces.
    std::unique_ptr<ItemDrag> mDragSwap;
    std::vector<ItemHold*> mHold;
    std::vector<ItemShip*> mShip;
    bool mDragging = false;
    int mDragCategory = 0;
    RadarListener* mRadar = nullptr;
    TabShop* mShop = nullptr;
    ItemShip* mEngine = nullptr;
    ItemShip* mRadarSlot = nullptr;
    ItemShip* mDrone = nullptr;
    ItemShip* mArmour = nullptr;
    ItemShip* mLauncher = nullptr;
    ItemShip* mShield = nullptr;
    ItemShip* mLeft = nullptr;
    ItemShip* mCentre = nullptr;
    ItemShip* mRight = nullptr;
    struct Highlight
    {
        class Entity* entity;
        float x;
        float y;
    };
    std::vector<Highlight> mHighlights;
};

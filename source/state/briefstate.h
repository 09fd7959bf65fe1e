#pragma once

// The briefing between missions: the galaxy map, the shop and the ship
// fitting side by side on a strip that slides under a frame with four
// buttons (map, shop, ship, off). It owns the player's item lists until its
// screen is built, then the tabs own the records; it carries the pilot's
// standing and writes the profile after a won mission.

#include "brief/briefinglink.h"
#include "brief/itemlists.h"
#include "modifier/appearancelistener.h"
#include "state/basestate.h"
#include "weapondescription.h"

#include <guichan/mouselistener.hpp>

#include <memory>
#include <string>
#include <vector>

class Image;
class ImageButton;
class ImageWindow;
class MsgBox;
class RightScrollingAppearance;
class SimpleImageButton;
class TabMap;
class TabShip;
class TabShop;
struct ShipState;

namespace gcn {
class Container;
}

namespace pugi {
class xml_node;
}

class BriefState : public BaseState, public AppearanceListener, public gcn::MouseListener, public BriefingLink
{
public:
    // The map tab; makeMapTab is the one place that builds it.
    using MapTab = TabMap;

    BriefState(std::unique_ptr<ItemLists> lists, int levelNumber);
    ~BriefState() override;

    void enter() override;
    void leave() override {}
    void update(float dt) override;
    void render() override;
    void logic() override;
    void action(const gcn::ActionEvent& actionEvent) override;
    void onTabScrolled(const std::string& tabName) override;
    void mouseEntered(gcn::MouseEvent& mouseEvent) override;

    // Writes the current profile (the one "name-profile" names) with the
    // rocket counts of the fitted launcher's list (null: none).
    void saveProfile(const MissileList* rockets);

    bool hasFitted(ItemCategory category) const override;
    int getMoney() const override;
    void dropGoodsSlots() override;
    std::unique_ptr<ItemLists> takeItemsForMission() override;
    void leaveForMission(const std::function<BaseState*()>& makeMission) override;

    int mLevelNumber;
    int mMoney = 0;
    std::string mFaction;
    int mDamagedArmor = 0;
    int mRepairCost = 0;

    const std::string& getRadarSprite() const { return mRadarSprite; }
    const std::string& getCurrentTab() const { return mCurrentTab; }
    TabShip* getShipTab() const { return mShip.get(); }
    TabShop* getShopTab() const { return mShop.get(); }
    MapTab* getMapTab() const { return mMap.get(); }
    // The galaxy element of brief.xml the map shows ("1" or "2").
    const std::string& getGalaxy() const { return mGalaxy; }
    gcn::Container* getStrip() const { return mStrip.get(); }
    // The cross that closes the briefing.
    ImageButton* getOffButton() const { return mOffButton.get(); }
    // What the hold had no room for when the briefing began, and the box
    // that says where it went (null once closed, or when nothing went).
    const ItemLists::Stowed& getStowed() const { return mStowed; }
    MsgBox* getStowedBox() const { return mStowedBox.get(); }

private:
    void buildGui();
    // A frame button of brief.xml; a missing element gives an empty button.
    SimpleImageButton* frameButton(const pugi::xml_node& element);
    std::unique_ptr<MapTab> makeMapTab(const pugi::xml_node& galaxyNode);
    void slideTo(int offset, const char* tabName);
    void close();
    // Before the tabs' slots are read to be stored or handed on.
    void landItems();
    // The ship as it stands: from the tabs once they are built, else from
    // the lists.
    ShipState shipState() const;
    // The money the briefing starts with: the pilot's, and what the shop
    // paid for what the hold had no room for.
    int startMoney() const;
    void showStowed();

    std::unique_ptr<ItemLists> mLists;
    ItemLists::Stowed mStowed;
    std::unique_ptr<MsgBox> mStowedBox;
    std::string mRadarSprite = "radar-circle-no";
    std::string mGalaxy;
    std::unique_ptr<RightScrollingAppearance> mTabSlide;
    std::unique_ptr<gcn::Container> mStrip;
    std::string mCurrentTab;
    std::string mPreviousTab;
    std::unique_ptr<SimpleImageButton> mMapButton;
    std::unique_ptr<SimpleImageButton> mShopButton;
    std::unique_ptr<SimpleImageButton> mShipButton;
    std::unique_ptr<ImageButton> mOffButton;
    std::unique_ptr<ImageWindow> mWindow;
    std::unique_ptr<Image> mFrame;
    // Deleted shop first: its flights borrow the ship's records.
    std::unique_ptr<MapTab> mMap;
    std::unique_ptr<TabShip> mShip;
    std::unique_ptr<TabShop> mShop;
    bool mEntered = false;
};

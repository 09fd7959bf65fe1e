/*
 * Runs the screen between missions: a strip three screens wide carries the map, shop and ship
 * tabs, and frame buttons slide it. The item lists are usable from construction, so money,
 * fittings and a profile can be read before enter() builds the widgets; after that the same
 * queries go to the tabs. The public money, faction and armour fields must therefore be filled in
 * before enter(). Items can be in flight between slots, so the paths that hand records on land
 * them first. Control leaves either to the main menu with a snapshot of the ship, or to a mission
 * that takes the item records themselves.
 */
#include "state/briefstate.h"

#include "helper/datanumber.h"
#include "helper/enum.h"
#include "appearance/rightscrollingappearance.h"
#include "brief/itemdata.h"
#include "brief/itemlists.h"
#include "brief/tabmap.h"
#include "brief/tabship.h"
#include "brief/tabshop.h"
#include "cursor.h"
#include "game.h"
#include "helper/faction.h"
#include "helper/money.h"
#include "helper/profile.h"
#include "helper/property.h"
#include "helper/shipstate.h"
#include "helper/stream.h"
#include "helper/utilsitems.h"
#include "helper/utilsxml.h"
#include "levelworld.h"
#include "log.h"
#include "resourcemanager.h"
#include "state/stateroutes.h"
#include "hge/hgesprite.h"
#include "widget/image.h"
#include "widget/imagebutton.h"
#include "widget/imagewindow.h"
#include "widget/simpleimagebutton.h"
#include "widget/widgetfactory.h"
#include "window/msgbox.h"

#include <guichan/actionevent.hpp>
#include <guichan/gui.hpp>
#include <guichan/mouseevent.hpp>
#include <guichan/widgets/container.hpp>
#include <pugixml.hpp>

namespace {

const char* const kLayout = "data\\config\\brief.xml";
// This file and the sound list below are loaded in enter() and unloaded in the destructor, so both
// ends must use the same path.
const char* const kResources = "data\\config\\brief-resource.xml";
const char* const kSounds = "data\\config\\stream-brief.xml";

// Each tab fills the screen; the strip holds the three side by side.
int screenWidth()
{
    return static_cast<int>(Game::instance()->mWidth);
}

int screenHeight()
{
    return static_cast<int>(Game::instance()->mHeight);
}

}  // namespace

BriefState::BriefState(std::unique_ptr<ItemLists> lists, int levelNumber)
    : mLevelNumber(levelNumber), mLists(std::move(lists))
{
    mStateName = "briefstate";
    // A null argument becomes empty lists here, so the rest of the class reads mLists without a
    // check until takeItemsForMission gives it away.
    if (!mLists)
        mLists = std::make_unique<ItemLists>();
    // A later radar of the list overrides an earlier one.
    for (const ItemData* item : mLists->fitted) {
        if (item->category != CATEGORY_RADAR)
            continue;
        // Other radar ids leave the sprite as it is, so a ship with neither of these two keeps the
        // default "radar-circle-no".
        if (item->id == ITEM_RADAR_01)
            mRadarSprite = "radar-circle-01";
        else if (item->id == ITEM_RADAR_02)
            mRadarSprite = "radar-circle-02";
    }
    // Before the tabs or a save read the lists: the profile written after
    // a win stores them whole.
    mStowed = mLists->stowWhatDoesNotFit();
    if (!mStowed.names.empty())
        LOG_INFO("hold full: the shop's stock takes " << mStowed.names << " for "
                                                      << Money::add(0, mStowed.paid));
    mGui->addGlobalKeyListener(this);
}

BriefState::~BriefState()
{
    mGui->removeGlobalKeyListener(this);
    // The slide was given a plain pointer to the strip, so it goes before any widget does.
    mTabSlide.reset();
    mStowedBox.reset();
    mFrame.reset();
    mWindow.reset();
    mShop.reset();
    mShip.reset();
    mMap.reset();
    // A state that was never entered has loaded nothing, so it must not unload what another user
    // may still need.
    if (mEntered) {
        ResourceManager::instance()->unload(kResources);
        Stream::instance()->unload(kSounds);
    }
}

void BriefState::enter()
{
    mEntered = true;
    ResourceManager::instance()->load(kResources);
    Stream* stream = Stream::instance();
    stream->load(kSounds);
    // Music that is already running under this name carries on instead of starting over.
    if (!stream->isPlaying("menu"))
        stream->playMusic("menu", 100.0f, -1.0f, true);
    Cursor::instance()->mVisible = true;
    // The hold's items in the order they fill its slots, so that a run's
    // log tells which slot a gift landed in.
    const std::string hold = Utils::itemNameList(mLists->hold, ", ");
    // The hold's names are collected above because this call hands mLists->hold to the ship tab,
    // after which the list no longer tells what the hold carries. The log lines below need the
    // shop that it builds.
    buildGui();
    LOG_INFO("briefing: level " << mLevelNumber << ", money " << mShop->getMoney() << ", faction "
                                << (mFaction.empty() ? "none" : mFaction) << ", armour damage " << mDamagedArmor);
    LOG_INFO("briefing hold: " << hold);
    if (!mStowed.names.empty())
        showStowed();
}

void BriefState::showStowed()
{
    ResourceManager* resources = ResourceManager::instance();
    const std::string text = resources->getString("hold-full-items") + " " + mStowed.names + ". " +
                             resources->getString("hold-full-paid") + " " +
                             std::to_string(Money::add(0, mStowed.paid)) + ". " +
                             resources->getString("hold-full-buy-back");
    mStowedBox = std::make_unique<MsgBox>(resources->getString("hold-full"), text,
                                          resources->getString("button-label-ok"), "ok-msgbox", this);
    // The state keeps ownership and the GUI only shows the box; logic() takes it out of mTop once
    // it has hidden itself.
    mTop->add(mStowedBox.get());
    resources->playSound("show-msg");
}

void BriefState::buildGui()
{
    const std::unique_ptr<pugi::xml_document> layout = Utils::loadXmlDocument(kLayout);
    const pugi::xml_node root = layout->child("root");
    const pugi::xml_node buttons = root.child("buttons");
    const pugi::xml_node off = buttons.child("off");
    {
        const DataNumber::FileScope numbersOf(kLayout);
        mMapButton.reset(frameButton(buttons.child("map")));
        mShopButton.reset(frameButton(buttons.child("shop")));
        mShipButton.reset(frameButton(buttons.child("ship")));
        // A missing button is an empty one: the readers would stop the game
        // over the picture and caption it cannot have.
        mOffButton.reset(off ? WidgetFactory::createImageButton(off, this) : new ImageButton());
    }
    // The factory was handed this state as listener, but the plain button was not, so it has to be
    // registered by hand.
    if (!off)
        mOffButton->addActionListener(this);
    for (gcn::Widget* button : {static_cast<gcn::Widget*>(mMapButton.get()), static_cast<gcn::Widget*>(mShopButton.get()),
                                static_cast<gcn::Widget*>(mShipButton.get()), static_cast<gcn::Widget*>(mOffButton.get())})
        button->addMouseListener(this);

    mWindow = std::make_unique<ImageWindow>();
    mWindow->setDimension(gcn::Rectangle(0, 0, screenWidth(), screenHeight()));
    mWindow->setTitleBarHeight(0);
    mWindow->setFrameSize(0);
    mWindow->setPadding(0);

    mStrip = std::make_unique<gcn::Container>();
    mStrip->setOpaque(false);
    // Tab n starts at n screen widths: on a screen 1024 wide the strip is 3072 wide, with the map
    // at 0, the shop at 1024 and the ship at 2048. The offsets in action() must match these
    // positions.
    mStrip->setDimension(gcn::Rectangle(0, 0, 3 * screenWidth(), screenHeight()));

    LevelWorld::instance();

    // The ship tab takes the hold's records over; the shop shows them too.
    mShip = std::make_unique<TabShip>(mLists->hold, mLists->fitted);
    // Built after the ship tab, because it works on the hold that tab now keeps.
    mShop = std::make_unique<TabShop>(mShip->holdItems(), mLists->shop);
    mShop->setPosition(screenWidth(), 0);
    mShop->setMoney(startMoney());
    // From here the shop holds the money. The -1 marks the field as spent, so startMoney() gives
    // no real sum any more and getMoney() asks the shop instead.
    mMoney = -1;
    mShip->setPosition(2 * screenWidth(), 0);

    const char* galaxy = TabMap::galaxyId(mLevelNumber);
    const pugi::xml_node galaxyNode = root.find_child_by_attribute("galaxy", galaxy);
    if (!galaxyNode) {
        LOG_FATAL("no galaxy " << galaxy << " in " << kLayout);
    }
    mGalaxy = galaxyNode.attribute("galaxy").as_string();
    mMap = makeMapTab(galaxyNode);
    mMap->setPosition(0, 0);

    // The tabs refer to each other, so they are linked only once all three exist.
    mShip->setShop(mShop.get());
    mShip->setRadarListener(mMap.get());
    mShop->setShipListener(mShip.get());
    mShip->setArmour(mDamagedArmor, mRepairCost);

    mStrip->add(mMap.get());
    mStrip->add(mShop.get());
    mStrip->add(mShip.get());
    mWindow->add(mStrip.get());
    mWindow->add(mMapButton.get());
    mWindow->add(mShopButton.get());
    mWindow->add(mShipButton.get());
    mWindow->add(mOffButton.get());
    mTop->add(mWindow.get());

    // Drawn by the state over the GUI rather than as a child of it: a
    // widget over the screen would take the mouse from the buttons, and the
    // GUI draws nothing of a widget without a size.
    mFrame = std::make_unique<Image>(ResourceManager::instance()->getSprite("tab-border"), 0, 0);

    mCurrentTab = "tab-map";
    mPreviousTab = "tab-map";
}

// Returns a new button that the caller must own; buildGui puts each into a unique_ptr at once.
SimpleImageButton* BriefState::frameButton(const pugi::xml_node& element)
{
    if (element)
        return WidgetFactory::createButton(element, this);
    return new SimpleImageButton("", "", this);
}

std::unique_ptr<BriefState::MapTab> BriefState::makeMapTab(const pugi::xml_node& galaxyNode)
{
    return std::make_unique<MapTab>(galaxyNode, this, mLevelNumber, mFaction, mRadarSprite, this, mTop);
}

// ----------------------------------------------------------------- frames

void BriefState::update(float dt)
{
    if (mTabSlide)
        mTabSlide->update(dt);
}

void BriefState::render()
{
    // Drawn before the GUI, so whatever the slide paints lies beneath the widgets.
    if (mTabSlide)
        mTabSlide->render();
    mGui->draw();
    if (mFrame && mFrame->getSprite())
        mFrame->getSprite()->Render(0.0f, 0.0f);
}

void BriefState::logic()
{
    if (mTabSlide) {
        mTabSlide->apply();
        if (mTabSlide->isFinished())
            mTabSlide.reset();
    }
    mGui->logic();
    // A message box that has closed itself goes for good.
    gcn::Widget* box = mTop->findWidgetById("msgbox");
    // A box that is still visible, or that sits inside another widget, is left alone. It is taken
    // out of mTop before it is freed, so the container never keeps a dangling pointer.
    if (box && box->getParent() == mTop && !box->isVisible()) {
        mTop->remove(box);
        // The map owns the boxes it shows and frees them itself.
        if (box == mStowedBox.get())
            mStowedBox.reset();
        else if (!mMap || box != mMap->getMessageBox())
            delete box;
    }
}

// ----------------------------------------------------------------- events

void BriefState::action(const gcn::ActionEvent& actionEvent)
{
    const std::string& id = actionEvent.getId();
    if (id == "show-map")
        slideTo(0, "tab-map");
    else if (id == "show-shop")
        slideTo(screenWidth(), "tab-shop");
    else if (id == "show-ship")
        slideTo(2 * screenWidth(), "tab-ship");
    else if (id == "close-windowtabbed")
        close();
    else if (id == "ok-msgbox")
        ResourceManager::instance()->playSound("close-msg");
}

void BriefState::slideTo(int offset, const char* tabName)
{
    // mCurrentTab is not changed here but in onTabScrolled. Asking for the tab already shown plays
    // the error sound and still starts a slide to the same offset; a new slide replaces one that
    // is running.
    ResourceManager::instance()->playSound(mCurrentTab == tabName ? "next-tab-error" : "next-tab");
    mTabSlide = std::make_unique<RightScrollingAppearance>(offset, mStrip.get(), this);
}

void BriefState::onTabScrolled(const std::string& tabName)
{
    mPreviousTab = mCurrentTab;
    mCurrentTab = tabName;
    // Only a real departure counts: shop to map settles the shop, while shop to shop or map to
    // ship does not. Flying items land first, so onLeave() sees them in their slots.
    if (mPreviousTab == "tab-shop" && mCurrentTab != "tab-shop" && mShop) {
        landItems();
        mShop->onLeave();
    }
}

void BriefState::mouseEntered(gcn::MouseEvent& mouseEvent)
{
    ResourceManager::instance()->playSound("btn-hover");
}

void BriefState::close()
{
    // Nothing to hand back before the screen is built.
    if (!mShip)
        return;
    leaveFor(0.3f, 0.3f, [this] {
        // Must come before shipState(), which reads the slots and lands nothing itself. The money
        // and slots are read when this callback runs, not at the click.
        landItems();
        LOG_INFO("briefing closed: level " << mLevelNumber << ", money " << mShop->getMoney());
        ResourceManager::instance()->playSound("btn-click");
        BaseState* menu = makeMainMenu(shipState());
        Stream::instance()->fadeOutMusic("menu", "", 400.0f);
        return menu;
    });
}

void BriefState::leaveForMission(const std::function<BaseState*()>& makeMission)
{
    // Nothing is landed or taken here; takeItemsForMission does both when it is called.
    leaveFor(0.3f, 0.3f, makeMission);
}

void BriefState::landItems()
{
    if (mShip)
        mShip->landItems();
    if (mShop)
        mShop->landItems();
}

// ---------------------------------------------------------------- profile

ShipState BriefState::shipState() const
{
    ShipState state;
    state.missionCount = mLevelNumber;
    // The ship tab alone decides the source, since buildGui makes the shop right after it. Once
    // they exist, the armour figures come from the properties and no longer from this state's
    // fields.
    if (mShip) {
        state.money = mShop->getMoney();
        state.armorDamage = Property::getInt("damaged-armor");
        state.repairPrice = Property::getInt("cost-repair-armor");
        state.secondItems = mShop->stockNames();
        state.fittedItems = mShip->fittedNames();
        state.hold = mShip->holdRecords();
        state.mounts = mShip->weaponMounts();
        return state;
    }
    // Before the screen is built the lists are still whole, and startMoney() already includes what
    // the shop paid for the stowed items, so a profile saved now loses neither.
    state.money = startMoney();
    state.armorDamage = mDamagedArmor;
    state.repairPrice = mRepairCost;
    state.secondItems = Utils::itemNameList(mLists->shop);
    state.fittedItems = Utils::itemNameList(mLists->fitted);
    Utils::toHoldItems(state.hold, mLists->hold);
    state.mounts = Utils::toWeaponMounts(mLists->fitted);
    return state;
}

void BriefState::saveProfile(const MissileList* rockets)
{
    Profile record;
    record.setName(Property::getString("name-profile"));
    record.setDifficulty(static_cast<std::int32_t>(Game::instance()->mDifficulty));
    record.setIndependent(mFaction == Faction::kIndependent);
    record.setShipState(shipState());
    // Each kind the list does not reach is stored as -1: a list of two fills slots 0 and 1 and
    // leaves -1 from slot 2 on, and a null list gives -1 throughout.
    for (std::size_t i = 0; i < Profile::kMissileKinds; ++i)
        record.setMissileCount(i, rockets && rockets->size() > i ? (*rockets)[i]->mQuantity : -1);
    Profile::save(record);
}

// ---------------------------------------------------------- briefing link

bool BriefState::hasFitted(ItemCategory category) const
{
    if (mShip)
        return mShip->hasFitted(category);
    for (const ItemData* item : mLists->fitted) {
        if (item->category == category)
            return true;
    }
    return false;
}

int BriefState::getMoney() const
{
    return mShop ? mShop->getMoney() : startMoney();
}

int BriefState::startMoney() const
{
    // Valid only until buildGui resets mMoney. The payment is added on each call and never written
    // back, so repeated calls do not add it twice.
    if (mStowed.names.empty())
        return mMoney;
    return Money::add(mMoney, mStowed.paid);
}

void BriefState::dropGoodsSlots()
{
    if (!mShop)
        return;
    // A goods record still flying into the stock stays on the planet too.
    landItems();
    mShop->dropGoodsSlots();
}

std::unique_ptr<ItemLists> BriefState::takeItemsForMission()
{
    // With no tabs built the lists go out as they are. mLists is null afterwards, so neither
    // shipState() nor hasFitted() may be called on this state again.
    if (!mShip)
        return std::move(mLists);
    auto lists = std::make_unique<ItemLists>();
    // The order matters: items in flight must reach a slot to be taken along, and the shop has to
    // settle and drop its view of the hold before the ship tab gives those records away.
    landItems();
    mShop->onLeave();
    mShop->clearHoldView();
    lists->fitted = mShip->takeFittedItems();
    lists->hold = mShip->takeHoldItems();
    lists->shop = mShop->takeStockItems();
    return lists;
}

/*
 * Builds the galaxy map from an XML element and turns clicks on it into a mission start. Planets
 * report clicks and hovers here, which update the selection, the photo, the task cards, the planet
 * texts and the mission buttons. Two planets are tracked: the current one, where the next mission
 * waits, and the selected one, which the player is looking at. Task cards can be accepted just
 * while both are the same. Mission starts check the ship first and then hand the briefing link a
 * function that builds the mission.
 */
#include "brief/tabmap.h"

#include "helper/datanumber.h"
#include "helper/faction.h"

#include "brief/aboutplanetcontainer.h"
#include "brief/briefinglink.h"
#include "brief/itemdata.h"
#include "brief/itemlists.h"
#include "brief/loadtasks.h"
#include "brief/photoplanet.h"
#include "brief/planetbutton.h"
#include "brief/planetcontainer.h"
#include "brief/portal.h"
#include "brief/radar.h"
#include "brief/task.h"
#include "brief/taskcontainer.h"
#include "brief/taskplanet.h"
#include "game.h"
#include "helper/stream.h"
#include "helper/utilsxml.h"
#include "log.h"
#include "resourcemanager.h"
#include "state/stateroutes.h"
#include "weapondescription.h"
#include "widget/image.h"
#include "widget/scrollvert.h"
#include "widget/simpleimagebutton.h"
#include "widget/widgetfactory.h"
#include "window/msgbox.h"

#include <guichan/actionevent.hpp>
#include <guichan/mouseevent.hpp>
#include <pugixml.hpp>

#include <string_view>
#include <utility>

namespace {

void playEffect(const char* name)
{
    Stream::instance()->playEffect(name);
}

}  // namespace

const char* TabMap::galaxyId(int levelNumber)
{
    // The portal level itself still belongs to galaxy 1; the second galaxy begins one level later.
    return levelNumber <= kPortalLevel ? "1" : "2";
}

TabMap::TabMap(BriefingLink* link, int levelNumber, const std::string& faction, gcn::ActionListener* listener,
               gcn::Container* messageParent)
    : mLink(link)
    , mListener(listener)
    , mLevelNumber(levelNumber)
    , mFaction(faction)
    , mMessageParent(messageParent)
{
    const auto document = Utils::loadXmlDocument(kBriefFile);
    const DataNumber::FileScope numbersOf(kBriefFile);
    const char* id = galaxyId(levelNumber);
    const pugi::xml_node galaxy = document->child("root").find_child_by_attribute("galaxy", id);
    if (!galaxy) {
        LOG_FATAL("no galaxy " << id << " in " << kBriefFile);
    }
    build(galaxy, "radar-circle-no");
}

TabMap::TabMap(const pugi::xml_node& galaxy, BriefingLink* link, int levelNumber, const std::string& faction,
               const std::string& radarSprite, gcn::ActionListener* listener, gcn::Container* messageParent)
    : mLink(link)
    , mListener(listener)
    , mLevelNumber(levelNumber)
    , mFaction(faction)
    , mMessageParent(messageParent)
{
    build(galaxy, radarSprite);
}

TabMap::~TabMap()
{
    // The box sits in a container this tab does not own, so it must be taken out before its owner
    // here destroys it. It may have left that parent already, hence the check.
    if (mMsgBox && mMessageParent && mMsgBox->getParent() == mMessageParent) {
        mMessageParent->remove(mMsgBox.get());
    }
    // The children belong to members that die before the base container, so the containers let go
    // of them first.
    clear();
    mPhotoPanel->clear();
    mTaskContainer->setTasks({});
    mTaskContainer->clear();
}

void TabMap::build(const pugi::xml_node& galaxy, const std::string& radarSprite)
{
    ResourceManager* resources = ResourceManager::instance();
    setSize(1024, 768);
    setOpaque(false);

    // Drawn at its full size (a widget of no size would be clipped away);
    // it takes no mouse input all the same (getWidgetAt).
    mPanel = std::make_unique<Image>(resources->getSprite(galaxy.attribute("template").value()));
    mSky = std::make_unique<ScrollVert>(resources->getSprite("star-sky"), DataNumber::readAnyInt(galaxy, "skyx"),
                                        DataNumber::readAnyInt(galaxy, "skyy"));
    mSky->setSpeed(6.0f);
    mPhotoPanel = std::make_unique<gcn::Container>();
    mPhotoPanel->setOpaque(false);
    mPhotoPanel->setPosition(577, 71);
    mPhotoPanel->setSize(400, 360);
    mTaskContainer = std::make_unique<TaskContainer>();
    mTaskContainer->setDimension(gcn::Rectangle(37, 587, 539, 134));
    mAboutPlanet = std::make_unique<AboutPlanetContainer>();
    // The radar and the photo panel must exist before loadWidgets(), which hands both to the
    // planets it creates.
    mRadar = std::make_unique<Radar>(resources->getSprite(radarSprite), 3.0f);

    add(mSky.get());
    add(mPanel.get());
    add(mTaskContainer.get());
    add(mPhotoPanel.get());
    add(mAboutPlanet.get());

    loadWidgets(galaxy);

    add(mRadar.get());
    mPortal = std::make_unique<Portal>();
    add(mPortal.get());

    if (mLevelNumber > 1) {
        // At level 5 planets 1 to 5 are opened, for the independent pilot 1 to 13 at every level
        // above 1. On level 1 none is opened here, and ids that this galaxy lacks are skipped.
        const int opened = mFaction == Faction::kIndependent ? 13 : mLevelNumber;
        for (int id = 1; id <= opened; ++id) {
            if (TaskPlanet* planet = findPlanet(id)) {
                planet->setOpened(true);
            }
        }
    }
    if (mLevelNumber == kPortalLevel) {
        mPortal->showNow();
    }

    mCurrentPlanet = findPlanet(mLevelNumber);
    if (!mCurrentPlanet) {
        LOG_FATAL("no planet " << mLevelNumber << " in galaxy " << galaxy.attribute("galaxy").value() << " of "
                               << kBriefFile);
    }
    mSelectedPlanet = mCurrentPlanet;
    // At the portal level the button for the flight through the portal takes the place of "agree".
    if (mCurrentPlanet->getPlanetId() == kPortalLevel) {
        if (mToPortal) {
            mToPortal->setVisible(true);
            mToPortal->setEnabled(true);
        }
        if (mAgree) {
            mAgree->setVisible(false);
        }
    }

    // The radar circles the next mission's planet.
    int x = 0;
    int y = 0;
    const gcn::Widget* button = mCurrentPlanet->getPlanet()->getButton();
    button->getAbsolutePosition(x, y);
    int ownX = 0;
    int ownY = 0;
    getAbsolutePosition(ownX, ownY);
    // The radar is a child of the map, so the map's own screen position is subtracted. A button 48
    // wide at screen x 300, with the map at 100, puts the centre at 300 - 100 + 24 = 224.
    mRadar->setPosition(x - ownX + button->getWidth() / 2, y - ownY + button->getHeight() / 2);

    mAboutPlanet->setPlanetTexts(mCurrentPlanet->getAbout());
    // Comes after the radar is placed and the current planet is set, because reachability and the
    // mission buttons are worked out from both.
    choosePlanet(mLevelNumber);
    mAboutPlanet->showPlanet(mSelectedPlanet->getAbout());
    arrangeLayers();
    updateMissionButtons();
}

void TabMap::loadWidgets(const pugi::xml_node& galaxy)
{
    // The kinds of widget by "name"; others are skipped.
    using Reader = void (TabMap::*)(const pugi::xml_node&, const pugi::xml_document&);
    // Both readers share one signature so that they fit the table; the button reader leaves the
    // task document unused.
    static const std::pair<std::string_view, Reader> kReaders[] = {
        {"taskplanet", &TabMap::readTaskPlanet},
        {"button", &TabMap::readButton},
    };
    // Read once for every planet of the map.
    const auto tasks = TaskCards::loadFile();
    for (pugi::xml_node element = galaxy.child("widget"); element; element = element.next_sibling("widget")) {
        const std::string_view name = element.attribute("name").value();
        for (const auto& [kind, read] : kReaders) {
            if (kind == name) {
                (this->*read)(element, *tasks);
                break;
            }
        }
    }
    // Added after the planets have been read, so the frame starts out above photos already in the
    // panel. Its id is how a hovered planet finds it again to keep it on top.
    auto frame = std::make_unique<Image>(ResourceManager::instance()->getSprite("frame"));
    mFrame = frame.get();
    mFrame->setId("frame");
    mPhotoPanel->add(mFrame);
    mOwnedWidgets.push_back(std::move(frame));
}

void TabMap::readTaskPlanet(const pugi::xml_node& element, const pugi::xml_document& tasks)
{
    auto planet = std::make_unique<TaskPlanet>(element, tasks, mPhotoPanel.get(), mOwnedWidgets);
    planet->setRadar(mRadar.get());
    planet->setListener(this);
    add(planet.get());
    // The map's planet list just points at the planets; the list of owned widgets keeps them
    // alive.
    mPlanets.push_back(planet.get());
    mOwnedWidgets.push_back(std::move(planet));
}

void TabMap::readButton(const pugi::xml_node& element, const pugi::xml_document&)
{
    SimpleImageButton* button = WidgetFactory::createButton(element, this);
    mButtons.emplace_back(button);
    const std::string id = element.attribute("actionEventId").value();
    // The four known ids are remembered for enabling and hiding later, and they report the mouse
    // for the hover sound. Other buttons are added to the map without either.
    gcn::Widget** slot = id == "agree"          ? &mAgree
                         : id == "another-task" ? &mAnotherTask
                         : id == "passage"      ? &mPassage
                         : id == "toPortal"     ? &mToPortal
                                                : nullptr;
    if (slot) {
        *slot = button;
        button->addMouseListener(this);
    }
    // The outside listener hears "agree" alone.
    if (id == "agree" && mListener) {
        button->addActionListener(mListener);
    }
    if (id == "toPortal") {
        button->setVisible(false);
    }
    add(button);
}

void TabMap::arrangeLayers()
{
    // Each call puts its widget below those moved before it, so the order of calls is the drawing
    // order from top to bottom: panel, radar, portal, planets, sky. Planets later in the list end
    // up lower, and widgets not named here stay above the panel.
    moveToBottom(mPanel.get());
    moveToBottom(mRadar.get());
    moveToBottom(mPortal.get());
    for (TaskPlanet* planet : mPlanets) {
        moveToBottom(planet);
    }
    moveToBottom(mSky.get());
}

gcn::Widget* TabMap::getWidgetAt(int x, int y)
{
    const gcn::Rectangle area = getChildrenArea();
    if (!area.isPointInRect(x, y)) {
        return nullptr;
    }
    x -= area.x;
    y -= area.y;
    // Walks from the topmost child down, since the last in the list is drawn last. The panel is
    // passed over because it covers what lies beneath it and would swallow the clicks.
    for (auto it = mWidgets.rbegin(); it != mWidgets.rend(); ++it) {
        gcn::Widget* child = *it;
        if (child == mPanel.get() || !child->isVisible() || !child->getDimension().isPointInRect(x, y)) {
            continue;
        }
        // A planet's box can be larger than what counts as a hit, so the planet itself decides, in
        // its own coordinates. On a miss the search goes on to the widgets below.
        if (child->getId() == "taskplanet" &&
            !static_cast<TaskPlanet*>(child)->hitsPoint(x - child->getX(), y - child->getY())) {
            continue;
        }
        return child;
    }
    return nullptr;
}

TaskPlanet* TabMap::findPlanet(int planetId) const
{
    for (TaskPlanet* planet : mPlanets) {
        if (planet->getPlanetId() == planetId) {
            return planet;
        }
    }
    return nullptr;
}

TaskPlanet* TabMap::findSelectedPlanet() const
{
    for (TaskPlanet* planet : mPlanets) {
        if (planet->isSelected()) {
            return planet;
        }
    }
    return nullptr;
}

gcn::Widget* TabMap::getButton(const std::string& actionId) const
{
    if (actionId == "agree") return mAgree;
    if (actionId == "another-task") return mAnotherTask;
    if (actionId == "passage") return mPassage;
    if (actionId == "toPortal") return mToPortal;
    return nullptr;
}

void TabMap::selectPlanet(int planetId)
{
    for (TaskPlanet* planet : mPlanets) {
        PhotoPlanet* photo = planet->getPlanet()->getPhoto();
        if (planet->getPlanetId() == planetId) {
            planet->setSelected(true);
            photo->showNow();
            // The photo goes up first and the frame after it; the other way round the photo would
            // cover the frame.
            mPhotoPanel->moveToTop(photo);
            mPhotoPanel->moveToTop(mFrame);
            planet->getPlanet()->show(true);
        } else {
            planet->setSelected(false);
            // A fade-out still running may end later; with the flag set its report hides the photo
            // once more, which changes nothing.
            photo->setHidePending(true);
            photo->setVisible(false);
            // Reachable planets appear at once, without a fade. The others keep the visibility
            // they have.
            if (planet->isReachable()) {
                planet->getPlanet()->setVisible(true);
            }
        }
    }
}

void TabMap::choosePlanet(int planetId)
{
    selectPlanet(planetId);
    if (mFaction != Faction::kIndependent) {
        if (TaskPlanet* selected = findSelectedPlanet()) {
            mTaskContainer->setTasks(selected->getTasks());
        }
    }
    // This uses the planet selected so far, because mSelectedPlanet is not changed here. A caller
    // that changes it has to update the buttons again, as onPlanetClicked() does.
    updateMissionButtons();
}

void TabMap::updateMissionButtons()
{
    // A task needs a card to fly for: never without one, never for the
    // independent pilot, only at the next mission's planet.
    const bool tasksOffered = mFaction != Faction::kIndependent && mSelectedPlanet == mCurrentPlanet;
    // Counting no cards when none are offered switches off both buttons below through their size
    // checks.
    const std::size_t cards = tasksOffered ? mTaskContainer->getTasks().size() : 0;
    bool agree = cards >= 1 && mTaskContainer->currentTask() != nullptr;
    // Before the portal level the following planet must also lie inside the radar: at planet 5
    // that is planet 6, and if the galaxy has no such planet the button stays off. From the portal
    // level on, cards alone decide.
    if (agree && mLevelNumber < kPortalLevel) {
        const TaskPlanet* next = findPlanet(mCurrentPlanet->getPlanetId() + 1);
        agree = next && next->isInRadar();
    }
    if (mAgree) {
        mAgree->setEnabled(agree);
    }
    if (mAnotherTask) {
        // Switching needs a second card to switch to.
        mAnotherTask->setEnabled(cards >= 2);
    }
}

void TabMap::onPlanetClicked(int planetId)
{
    playEffect("click-planet");
    choosePlanet(planetId);
    mSelectedPlanet = findPlanet(planetId);
    // Replaces the cards choosePlanet() has just set: a planet other than the current one can be
    // looked at, but shows no tasks.
    if (mSelectedPlanet == mCurrentPlanet && mFaction != Faction::kIndependent) {
        mTaskContainer->setTasks(mCurrentPlanet->getTasks());
    } else {
        mTaskContainer->setTasks({});
    }
    updateMissionButtons();
    if (mSelectedPlanet) {
        mAboutPlanet->showPlanet(mSelectedPlanet->getAbout());
    }
}

void TabMap::onPlanetHovered(const PlanetAbout& about)
{
    playEffect("hover-planet");
    mAboutPlanet->preview(about);
}

void TabMap::onPlanetLeft()
{
    mAboutPlanet->restore();
}

void TabMap::setRadarItem(const ItemData* radar)
{
    // No radar gives the smallest case by name, id 1 the first circle, and every other id the
    // second.
    const char* sprite = !radar ? "radar-circle-no" : radar->id == 1 ? "radar-circle-01" : "radar-circle-02";
    mRadar->setSprite(ResourceManager::instance()->getSprite(sprite));
    // Runs after the sprite change, since the new radius decides which planets are inside. Planets
    // that are not opened but now lie within it fade in.
    for (TaskPlanet* planet : mPlanets) {
        if (!planet->isOpened() && planet->isInRadar()) {
            planet->getPlanet()->show(true);
        }
    }
    updateMissionButtons();
}

void TabMap::mouseEntered(gcn::MouseEvent& mouseEvent)
{
    const gcn::Widget* source = mouseEvent.getSource();
    // Disabled or hidden buttons make no hover sound.
    if (source && source->isEnabled() && source->isVisible()) {
        playEffect("btn-hover");
    }
}

void TabMap::action(const gcn::ActionEvent& actionEvent)
{
    const std::string& id = actionEvent.getId();
    if (id == "another-task") {
        playEffect("next-task");
        mTaskContainer->nextTask();
    } else if (id == "agree") {
        // From planet 22 on, agreeing just shows a message and starts nothing.
        if (mCurrentPlanet->getPlanetId() >= 22) {
            playEffect("show-msg");
            showMessage("system-message", "not-implemented-yet");
        } else if (mTaskContainer->currentTask() && checkShipReady()) {
            playEffect("btn-click");
            startMission(Mission::Task);
        }
    } else if (id == "passage") {
        if (checkShipReady()) {
            playEffect("btn-click");
            startMission(Mission::Independent);
        }
    } else if (id == "toPortal") {
        if (checkShipReady()) {
            playEffect("btn-click");
            startMission(Mission::Portal);
        }
    } else if (id == "ok-msgbox") {
        playEffect("close-msg");
    }
}

bool TabMap::checkShipReady()
{
    // The engine comes first: with both parts missing, the message names the engine alone.
    const char* missing = !mLink->hasFitted(CATEGORY_ENGINE)  ? "engine-not-exist"
                          : !mLink->hasFitted(CATEGORY_RADAR) ? "radar-not-exist"
                                                              : nullptr;
    if (!missing) {
        return true;
    }
    showMessage("start-check", missing);
    playEffect("show-msg");
    return false;
}

void TabMap::showMessage(const std::string& captionKey, const std::string& textKey)
{
    if (!mMessageParent) {
        return;
    }
    // Assigning the new box destroys the old one, so the old box has to leave its parent before
    // that.
    if (mMsgBox && mMsgBox->getParent() == mMessageParent) {
        mMessageParent->remove(mMsgBox.get());
    }
    ResourceManager* resources = ResourceManager::instance();
    mMsgBox = std::make_unique<MsgBox>(resources->getString(captionKey), resources->getString(textKey),
                                       resources->getString("button-label-ok"), "ok-msgbox", this);
    mMessageParent->add(mMsgBox.get());
}

void TabMap::startMission(Mission mission)
{
    // The briefing leaves once: a second start, or its Off in the same
    // frame, finds it leaving, and nothing below runs twice.
    mLink->leaveForMission([this, mission] {
        // The goods stay on the planet; the portal flight takes them along.
        if (mission != Mission::Portal) {
            mLink->dropGoodsSlots();
        }
        Stream::instance()->fadeOutMusic("menu", "", 350.0f);
        const int money = mLink->getMoney();
        int level = mCurrentPlanet->getPlanetId();
        std::string faction;
        switch (mission) {
        case Mission::Task:
            // The card is used without a check here; action() starts a task mission just when
            // there is a current one.
            faction = mTaskContainer->currentTask()->getFaction();
            break;
        case Mission::Independent:
            // The independent pilot flies to the planet selected on the map, whereas the other
            // missions use the current planet.
            level = mSelectedPlanet ? mSelectedPlanet->getPlanetId() : level;
            faction = Faction::kIndependent;
            break;
        case Mission::Portal:
            faction = "toportal";
            break;
        }
        std::unique_ptr<ItemLists> lists = mLink->takeItemsForMission();
        // Rockets are topped up for task missions alone.
        if (mission == Mission::Task) {
            topUpRockets(*lists, Game::instance()->mDifficulty);
        }
        return makeMission(std::move(lists), level, money, faction);
    });
}

// Raises low rocket counts of the first fitted launcher to a minimum that depends on the
// difficulty. The counts are changed in the list the resource manager returns for the launcher's
// id, not in the item lists passed in. Without a launcher or such a list nothing happens.
void TabMap::topUpRockets(ItemLists& lists, float difficulty)
{
    const ItemData* launcher = nullptr;
    for (const ItemData* item : lists.fitted) {
        if (item->category == CATEGORY_LAUNCHER) {
            launcher = item;
            break;
        }
    }
    if (!launcher) {
        return;
    }
    MissileList* rockets = ResourceManager::instance()->getLauncher(launcher->id);
    if (!rockets) {
        return;
    }
    // The fraction is cut off, so 1.9 counts as 1. Levels 1 and 2 give the factors 1 and 1.5, and
    // every other level, 0 included, gives 2.
    const int level = static_cast<int>(difficulty);
    const float factor = level == 1 ? 1.0f : level == 2 ? 1.5f : 2.0f;
    const float base[4] = {5.0f, 4.0f, 3.0f, 2.0f};
    // The table has four entries, so rockets beyond the fourth kind keep their counts.
    for (std::size_t kind = 0; kind < rockets->size() && kind < 4; ++kind) {
        int& quantity = (*rockets)[kind]->mQuantity;
        // Rounded down: with factor 1.5 the targets are 7, 6, 4 and 3, from 7.5, 6, 4.5 and 3.
        const int target = static_cast<int>(base[kind] * factor);
        if (kind < 3) {
            // A negative count is left alone for the first three kinds, and a count at or above
            // the minimum is never lowered.
            if (quantity >= 0 && static_cast<float>(quantity) < base[kind] * factor) {
                quantity = target;
            }
        } else if (quantity <= 2) {
            quantity = target;
        }
    }
}

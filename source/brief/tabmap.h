#pragma once

#include "brief/aboutplanetlistener.h"
#include "brief/radarlistener.h"

#include <guichan/actionlistener.hpp>
#include <guichan/mouselistener.hpp>
#include <guichan/widgets/container.hpp>

#include <memory>
#include <string>
#include <vector>

namespace pugi {
class xml_document;
class xml_node;
}  // namespace pugi

class AboutPlanetContainer;
class BriefingLink;
class Image;
class MsgBox;
class Portal;
class Radar;
class ScrollVert;
class TaskContainer;
class TaskPlanet;
struct ItemLists;

// The galaxy map tab of the briefing: the planets of the galaxy, the radar
// around the next mission's planet, the chosen planet's photo, description
// and task cards, and the buttons that start a mission ("agree": the task
// shown, "passage": a flight without a task, "toPortal": the portal flight;
// "another-task" shows the next card).
//
// The briefing builds it with what it has:
//   TabMap(link, levelNumber, faction, listener, messageParent)
// reads data\config\brief.xml and takes galaxy "1" up to level 14, else "2";
// link is the briefing (fitted items, money, goods, the lists a mission
// takes), listener the briefing's action listener (it hears "agree" too),
// messageParent the container message boxes go on. Then the ship tab calls
// setRadarItem with the fitted radar, now and whenever it changes.
class TabMap : public gcn::Container,
               public gcn::MouseListener,
               public gcn::ActionListener,
               public AboutPlanetListener,
               public RadarListener
{
public:
    static constexpr const char* kBriefFile = "data\\config\\brief.xml";
    static constexpr int kPortalLevel = 14;

    // The galaxy of a level number ("1" or "2").
    static const char* galaxyId(int levelNumber);

    TabMap(BriefingLink* link, int levelNumber, const std::string& faction, gcn::ActionListener* listener,
           gcn::Container* messageParent);
    // From a galaxy element already read; the radar starts with that sprite.
    TabMap(const pugi::xml_node& galaxy, BriefingLink* link, int levelNumber, const std::string& faction,
           const std::string& radarSprite, gcn::ActionListener* listener, gcn::Container* messageParent);
    TabMap(const TabMap&) = delete;
    TabMap& operator=(const TabMap&) = delete;
    ~TabMap() override;

    void setRadarItem(const ItemData* radar) override;

    void action(const gcn::ActionEvent& actionEvent) override;
    void mouseEntered(gcn::MouseEvent& mouseEvent) override;
    void onPlanetHovered(const PlanetAbout& about) override;
    void onPlanetClicked(int planetId) override;
    void onPlanetLeft() override;

    // The planets' boxes overlap: only their stars, planets and pop-ups
    // take the mouse; the panel picture over the map takes none.
    gcn::Widget* getWidgetAt(int x, int y) override;

    TaskPlanet* findPlanet(int planetId) const;
    TaskPlanet* findSelectedPlanet() const;
    TaskPlanet* getCurrentPlanet() const { return mCurrentPlanet; }
    TaskPlanet* getSelectedPlanet() const { return mSelectedPlanet; }
    const std::vector<TaskPlanet*>& getPlanets() const { return mPlanets; }
    Radar* getRadar() const { return mRadar.get(); }
    Portal* getPortal() const { return mPortal.get(); }
    TaskContainer* getTaskContainer() const { return mTaskContainer.get(); }
    AboutPlanetContainer* getAboutPlanet() const { return mAboutPlanet.get(); }
    // "agree", "another-task", "passage", "toPortal" (null when the galaxy
    // has none).
    gcn::Widget* getButton(const std::string& actionId) const;
    MsgBox* getMessageBox() const { return mMsgBox.get(); }

    // The rocket top-up of a task mission: the launcher's rocket kinds 0 to
    // 3 are raised to 5, 4, 3 and 2 times the difficulty factor (1, 1.5 for
    // difficulty 2, else 2); kind 3 also from -1. Unknown quantities (-1) of
    // kinds 0 to 2 stay.
    static void topUpRockets(ItemLists& lists, float difficulty);

private:
    void build(const pugi::xml_node& galaxy, const std::string& radarSprite);
    void loadWidgets(const pugi::xml_node& galaxy);
    void readTaskPlanet(const pugi::xml_node& element, const pugi::xml_document& tasks);
    void readButton(const pugi::xml_node& element, const pugi::xml_document& tasks);
    void choosePlanet(int planetId);
    void selectPlanet(int planetId);
    void arrangeLayers();
    void updateMissionButtons();
    bool checkShipReady();
    void showMessage(const std::string& captionKey, const std::string& textKey);
    enum class Mission { Task, Independent, Portal };
    // Asks the briefing to leave for the mission (the goods stay behind
    // unless it is the portal's flight).
    void startMission(Mission mission);

    BriefingLink* mLink;
    gcn::ActionListener* mListener;
    int mLevelNumber;
    std::unique_ptr<Image> mPanel;
    std::unique_ptr<Radar> mRadar;
    std::unique_ptr<gcn::Container> mPhotoPanel;
    std::unique_ptr<TaskContainer> mTaskContainer;
    std::unique_ptr<AboutPlanetContainer> mAboutPlanet;
    gcn::Widget* mAgree = nullptr;
    gcn::Widget* mAnotherTask = nullptr;
    gcn::Widget* mPassage = nullptr;
    gcn::Widget* mToPortal = nullptr;
    TaskPlanet* mCurrentPlanet = nullptr;
    TaskPlanet* mSelectedPlanet = nullptr;
    std::unique_ptr<ScrollVert> mSky;
    std::string mFaction;
    std::unique_ptr<Portal> mPortal;
    std::vector<std::unique_ptr<gcn::Widget>> mOwnedWidgets;
    std::vector<std::unique_ptr<gcn::Widget>> mButtons;
    std::vector<TaskPlanet*> mPlanets;
    Image* mFrame = nullptr;
    gcn::Container* mMessageParent;
    std::unique_ptr<MsgBox> mMsgBox;
};

// bench_menumap [game-folder]
//
// The front end on the headless back-end with the demo data (target
// gamedata): the main menu's frame (backdrop, widgets, GUI), then the galaxy
// map of 14 planets: its build time, 1,000 frames of logic and drawing with
// nothing hovered, and 1,000 with one planet's readout typing. Prints the
// CPU time per frame and heap allocations per frame; the idle map should
// allocate nothing. The figures mean something in a Release build.
#include "benchharness.h"

#include "brief/briefinglink.h"
#include "brief/infoplanet.h"
#include "brief/itemdata.h"
#include "brief/itemlists.h"
#include "brief/planetcontainer.h"
#include "brief/tabmap.h"
#include "brief/taskplanet.h"
#include "game.h"
#include "helper/property.h"
#include "helper/stream.h"
#include "levelworld.h"
#include "resourcemanager.h"
#include "state/basestate.h"
#include "state/mainmenustate.h"

#include <guichan/gui.hpp>
#include <guichan/widgets/container.hpp>

#include <cstdio>
#include <memory>

namespace {

class IdleBriefing : public BriefingLink
{
public:
    bool hasFitted(ItemCategory) const override { return true; }
    int getMoney() const override { return 0; }
    void dropGoodsSlots() override {}
    std::unique_ptr<ItemLists> takeItemsForMission() override { return std::make_unique<ItemLists>(); }
    // The benchmark starts no mission.
    void leaveForMission(const std::function<BaseState*()>&) override {}
};

class MapHost : public BaseState
{
public:
    explicit MapHost(BriefingLink* link) : mLink(link) {}
    ~MapHost() override
    {
        mTop->clear();
        mMap.reset();
    }
    void enter() override
    {
        const auto from = bench::Clock::now();
        mMap = std::make_unique<TabMap>(mLink, 1, "zet", nullptr, mTop);
        mBuildMicroseconds = bench::microseconds(from, bench::Clock::now());
        mTop->add(mMap.get());
    }
    void leave() override {}
    void update(float) override {}
    void logic() override { mGui->logic(); }
    void render() override { mGui->draw(); }

    std::unique_ptr<TabMap> mMap;
    double mBuildMicroseconds = 0.0;

private:
    BriefingLink* mLink;
};

void frame(HGE* hge)
{
    Game* game = Game::instance();
    hge->Gfx_BeginScene();
    game->logic();
    game->update(0.004f);
    game->render();
    hge->Gfx_EndScene();
}

void print(const char* what, const bench::Timing& timing)
{
    std::printf("%-34s %8.1f us/frame (median %8.1f), %6.2f allocations/frame\n", what, timing.fastest,
                timing.median, timing.allocationsPerFrame());
}

}  // namespace

int main(int argc, char** argv)
{
    HGE* hge = bench::startHeadless("bench_menumap", argc, argv);
    if (!hge)
        return 1;
    hgetest::setFrameTime(0.004f);
    ResourceManager* resources = ResourceManager::instance();
    for (const char* file : {"data\\config\\strings.xml", "data\\config\\items-resource.xml",
                             "data\\config\\weapons-user.xml"})
        resources->load(file);
    Property::load("data\\config\\property.xml");
    LevelWorld::instance()->mStartLevel = 0;
    // The menu keeps its pilots in profile.dat: the game folder gets none.
    const bool hadProfiles = std::filesystem::exists("profile.dat");

    Game::instance()->changeState(nullptr, nullptr, new MainMenuState());
    print("main menu", bench::timeRounds(250, 10, 100, [hge] { frame(hge); }));
    Game::instance()->clearStates();

    resources->load("data\\config\\brief-resource.xml");
    IdleBriefing link;
    auto* host = new MapHost(&link);
    Game::instance()->changeState(nullptr, nullptr, host);
    ItemData radar(ITEM_RADAR_01, "radar-circle-01", "radar-circle-01", 0, CATEGORY_RADAR);
    host->mMap->setRadarItem(&radar);
    std::printf("%-34s %8.1f us (tasks.xml read once)\n", "galaxy map build, 14 planets", host->mBuildMicroseconds);
    print("galaxy map, nothing hovered", bench::timeRounds(250, 10, 100, [hge] { frame(hge); }));
    host->mMap->findPlanet(2)->getPlanet()->getInfo()->open();
    print("galaxy map, one readout typing", bench::timeRounds(250, 10, 100, [hge] { frame(hge); }));
    Game::destroy();
    resources->unload("data\\config\\brief-resource.xml");
    delete Stream::instance();
    ResourceManager::release();
    if (!hadProfiles)
        std::filesystem::remove("profile.dat");
    bench::stopHeadless(hge);
    return 0;
}

// The campaign's route through the real screens on the demo data: a pilot
// who reached mission N starts the game's main menu, "new game" opens the
// briefing, and the galaxy map's "Agree" (at level 14 "To the portal")
// starts mission N; "Another task" turns the planet's cards over, so either
// faction's task can be flown.
#include "frontend_support.h"

#include "brief/tabmap.h"
#include "brief/task.h"
#include "brief/taskcontainer.h"
#include "helper/profile.h"
#include "state/briefstate.h"
#include "state/levelstate.h"
#include "state/mainmenustate.h"
#include "state/stateroutes.h"

#include <guichan/actionevent.hpp>
#include <guichan/widget.hpp>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>

namespace {

constexpr int kNewGameDifficulty = 4;

class CampaignRouteTest : public FrontEndTest, public testing::WithParamInterface<int>
{
protected:
    bool logged(const std::string& message) const
    {
        const auto messages = logMessages();
        return std::find(messages.begin(), messages.end(), message) != messages.end();
    }
};

}  // namespace

TEST_P(CampaignRouteTest, TheMapsTaskLeadsFromTheMenuToTheMission)
{
    const int level = GetParam();
    {
        // The pilot who reached this mission, fitted as such a pilot is.
        Profile pilot;
        pilot.applyLevelPreset(level, kNewGameDifficulty);
        pilot.setName("Pilot");
        pilot.setMissionCount(level);
        pilot.setCurrent(true);
        ASSERT_TRUE(Profile::append(pilot));
    }
    Game::instance()->changeState(nullptr, nullptr, new MainMenuState(std::nullopt));
    runFrames(1);
    top<MainMenuState>()->action(gcn::ActionEvent(nullptr, "newgame"));
    ASSERT_TRUE(runUntil([this] { return top<BriefState>() != nullptr; }, 1000));
    BriefState* briefing = top<BriefState>();
    ASSERT_EQ(briefing->mLevelNumber, level);
    // Past the briefing's fade-in, as a player sees it.
    runFrames(100);
    TabMap* map = briefing->getMapTab();
    TaskContainer* cards = map->getTaskContainer();
    ASSERT_EQ(cards->getTasks().size(), 2u) << "a zet and a krig card";
    ASSERT_NE(cards->currentTask(), nullptr);
    EXPECT_EQ(cards->currentTask()->getFaction(), "zet");

    // Odd missions are flown for krig, even ones for zet after the cards
    // have gone round once.
    const std::string faction = level % 2 ? "krig" : "zet";
    gcn::Widget* another = map->getButton("another-task");
    ASSERT_TRUE(another->isEnabled());
    for (const char* expected : {"krig", "zet"}) {
        click(another);
        ASSERT_TRUE(runUntil([cards] { return !cards->isSliding(); }, 300));
        EXPECT_EQ(cards->currentTask()->getFaction(), expected);
        if (faction == expected)
            break;
    }

    gcn::Widget* start = map->getButton(level == TabMap::kPortalLevel ? "toPortal" : "agree");
    ASSERT_TRUE(start->isVisible());
    ASSERT_TRUE(start->isEnabled()) << "the next planet lies within the radar";
    click(start);
    const std::string started = "mission-start: level " + std::to_string(level);
    ASSERT_TRUE(runUntil(
        [&] {
            const auto messages = logMessages();
            return std::any_of(messages.begin(), messages.end(),
                               [&](const std::string& message) { return message.starts_with(started + ","); });
        },
        20));
    auto* mission = dynamic_cast<LevelState*>(Game::instance()->getPendingState());
    ASSERT_NE(mission, nullptr);
    EXPECT_EQ(mission->mLevelNumber, level);
    EXPECT_EQ(mission->mFaction, level == TabMap::kPortalLevel ? std::string("toportal") : faction);
}

INSTANTIATE_TEST_SUITE_P(EveryMission, CampaignRouteTest, testing::Range(1, 15),
                         [](const testing::TestParamInfo<int>& info) { return "Level" + std::to_string(info.param); });

// A level=N run only borrows the current pilot: winning the final battle
// there marks nothing in profile.dat, while a game from the menu stores the
// finished campaign.
TEST_F(FrontEndTest, AFinishedCampaignIsStoredOnlyOutsideALevelRun)
{
    for (const int startLevel : {14, 0}) {
        SCOPED_TRACE(startLevel);
        std::filesystem::remove("profile.dat");
        Profile pilot("Veteran");
        pilot.setMissionCount(14);
        pilot.setCurrent(true);
        ASSERT_TRUE(Profile::append(pilot));
        LevelWorld::instance()->mStartLevel = startLevel;
        delete finishCampaign();
        const std::unique_ptr<Profile> stored = Profile::loadCurrent();
        ASSERT_NE(stored, nullptr);
        EXPECT_EQ(stored->isCampaignCompleted(), startLevel == 0);
        Game::destroy();
    }
    LevelWorld::instance()->mStartLevel = 0;
}

// Screens on their way out, on the demo data: a double click on a button
// that changes screens acts once (the screen that asked for its successor
// hears no more input while its fade runs, and a mission ends once).
#include "frontend_support.h"

#include "brief/itemlists.h"
#include "brief/tabmap.h"
#include "helper/faction.h"
#include "helper/profile.h"
#include "state/briefstate.h"
#include "state/levelstate.h"
#include "state/mainmenustate.h"
#include "state/stateroutes.h"
#include "widget/imagebutton.h"
#include "widget/simpleimagebutton.h"
#include "window/msgboxex.h"
#include "window/pausewnd.h"

#include <guichan/widgets/container.hpp>

#include <algorithm>
#include <optional>
#include <set>
#include <string>

namespace {

enum class ScreenButton
{
    NewGame,
    Agree,
    CloseCross,
    Ok,
    MainMenu,
};

struct DoubleClickCase
{
    const char* name;
    ScreenButton button;
    // The line the button's single act logs (none: the act logs nothing of
    // its own).
    const char* line;
};

class LeavingScreenTest : public FrontEndTest
{
protected:
    void SetUp() override
    {
        FrontEndTest::SetUp();
        Profile pilot("Pilot");
        pilot.setCurrent(true);
        ASSERT_TRUE(Profile::append(pilot));
        mPilot.emplace(pilot);
    }

    // The screen that holds the button, running past its opening; the
    // button, or null when the screen never got there.
    gcn::Widget* reach(ScreenButton button)
    {
        switch (button) {
        case ScreenButton::NewGame: {
            Game::instance()->changeState(nullptr, nullptr, new MainMenuState(std::nullopt));
            runFrames(500);
            return top<MainMenuState>()->getMenuButton("newgame");
        }
        case ScreenButton::Agree:
        case ScreenButton::CloseCross: {
            BriefState* screen = briefing();
            if (!screen)
                return nullptr;
            if (button == ScreenButton::Agree)
                return screen->getMapTab()->getButton("agree");
            return screen->getOffButton();
        }
        case ScreenButton::Ok: {
            LevelState* level = mission();
            if (!level)
                return nullptr;
            // The closing message of a won flight without a task: one page,
            // its OK leads on.
            level->mFaction = Faction::kIndependent;
            level->completeMission();
            runFrames(100);
            auto* box = dynamic_cast<MsgBoxEx*>(level->getTop()->findWidgetById("msgboxex"));
            return box ? box->getOk() : nullptr;
        }
        case ScreenButton::MainMenu: {
            PauseWnd* window = pause();
            return window ? window->getMainMenu() : nullptr;
        }
        }
        return nullptr;
    }

    // The pilot's briefing, its tabs in place.
    BriefState* briefing()
    {
        BriefingStart start;
        start.lists = ItemLists::fromProfile(*mPilot);
        start.money = mPilot->getMoney();
        Game::instance()->changeState(nullptr, nullptr, makeBriefing(std::move(start)));
        runFrames(100);
        return top<BriefState>();
    }

    // Mission 1 as the map's "Agree" starts it, its hint closed.
    LevelState* mission()
    {
        Game::instance()->changeState(
            nullptr, nullptr, makeMission(ItemLists::fromProfile(*mPilot), 1, mPilot->getMoney(), "krig"));
        runFrames(50);
        press(HGEK_ESCAPE);
        runFrames(100);
        return top<LevelState>();
    }

    // Escape in the running mission: the pause window, slid into place.
    PauseWnd* pause()
    {
        if (!top<LevelState>() && !mission())
            return nullptr;
        press(HGEK_ESCAPE);
        runFrames(100);
        return dynamic_cast<PauseWnd*>(top<LevelState>()->getTop()->findWidgetById("pausewnd"));
    }

    int count(const std::string& start) const
    {
        const auto messages = logMessages();
        return static_cast<int>(std::count_if(messages.begin(), messages.end(),
                                              [&](const std::string& line) { return line.starts_with(start); }));
    }

    // Made in SetUp: a pilot's money comes from the loaded properties.
    std::optional<Profile> mPilot;
};

class DoubleClickTest : public LeavingScreenTest, public testing::WithParamInterface<DoubleClickCase>
{
};

}  // namespace

TEST_P(DoubleClickTest, ActsOnce)
{
    const DoubleClickCase& test = GetParam();
    const gcn::Widget* button = reach(test.button);
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(button->isVisible());
    BaseState* screen = Game::instance()->getTopState();
    float x = 0.0f;
    float y = 0.0f;
    guiinput::centreOf(button, x, y);

    // Two clicks 20 frames apart, every state asked for on the way noted,
    // until the screen has gone.
    std::set<BaseState*> asked;
    const auto note = [&] {
        if (BaseState* pending = Game::instance()->getPendingState())
            asked.insert(pending);
        return Game::instance()->getTopState() != screen;
    };
    clickAt(x, y, 1);
    note();
    for (int frame = 0; frame < 17; ++frame) {
        runFrames(1);
        note();
    }
    clickAt(x, y, 1);
    // A rocket key while the screen fades out.
    press(HGEK_1, '1');
    ASSERT_TRUE(runUntil(note, 600)) << "the screen never left";
    runFrames(50);

    EXPECT_EQ(asked.size(), 1u) << "a second state was asked for, replacing the first";
    EXPECT_TRUE(asked.count(Game::instance()->getTopState()));
    if (test.line) {
        EXPECT_EQ(count(test.line), 1);
    }
}

INSTANTIATE_TEST_SUITE_P(
    ScreenChangingButtons, DoubleClickTest,
    testing::Values(DoubleClickCase{"NewGame", ScreenButton::NewGame, nullptr},
                    DoubleClickCase{"Agree", ScreenButton::Agree, "mission-start: level 1,"},
                    DoubleClickCase{"CloseCross", ScreenButton::CloseCross, "briefing closed: level 1,"},
                    DoubleClickCase{"Ok", ScreenButton::Ok, "mission-complete: level 1,"},
                    DoubleClickCase{"MainMenu", ScreenButton::MainMenu, "mission-aborted: level 1"}),
    [](const testing::TestParamInfo<DoubleClickCase>& info) { return std::string(info.param.name); });

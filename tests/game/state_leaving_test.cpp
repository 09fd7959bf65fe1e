// Screens on their way out, on the demo data: a double click on a button
// that changes screens acts once (the screen that asked for its successor
// hears no more input while its fade runs, and a mission ends once), and a
// window opened again soon after the last one was deleted takes its clicks
// (the pause window's "Main menu" soon after "Continue").
#include "frontend_support.h"

#include "brief/itemlists.h"
#include "brief/tabmap.h"
#include "helper/faction.h"
#include "helper/profile.h"
#include "state/briefstate.h"
#include "state/fadeouttransition.h"
#include "state/levelstate.h"
#include "state/mainmenustate.h"
#include "state/stateroutes.h"
#include "widget/imagebutton.h"
#include "widget/simpleimagebutton.h"
#include "window/msgboxex.h"
#include "window/pausewnd.h"

#include <guichan/actionlistener.hpp>
#include <guichan/gui.hpp>
#include <guichan/widgets/button.hpp>
#include <guichan/widgets/container.hpp>

#include <algorithm>
#include <cstddef>
#include <new>
#include <optional>
#include <set>
#include <string>
#include <vector>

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

// A screen with nothing but what a test puts on it.
class BareScreen : public BaseState
{
public:
    void enter() override {}
    void leave() override {}
    void update(float) override {}
    void render() override { mGui->draw(); }
    void logic() override { mGui->logic(); }
};

// A bare screen that asks for its successor when told, counting the
// successors it makes.
class AskingScreen : public BareScreen
{
public:
    bool ask(float fadeOutSeconds)
    {
        return leaveFor(0.3f, fadeOutSeconds, [this] {
            ++mMade;
            return new BareScreen();
        });
    }
    int mMade = 0;
};

// The ids of the action events heard, in order.
struct HeardActions : gcn::ActionListener
{
    void action(const gcn::ActionEvent& event) override { ids.push_back(event.getId()); }
    std::vector<std::string> ids;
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
// A player who resumes and soon pauses again to quit: the new pause
// window's "Main menu" leaves the mission for the briefing, at any time
// after "Continue".
TEST_F(LeavingScreenTest, MainMenuLeavesAPauseOpenedSoonAfterContinue)
{
    for (const int frames : {250, 625, 1000}) {
        SCOPED_TRACE(frames);
        PauseWnd* first = pause();
        ASSERT_NE(first, nullptr);
        float continueX = 0.0f;
        float continueY = 0.0f;
        float mainMenuX = 0.0f;
        float mainMenuY = 0.0f;
        guiinput::centreOf(first->getContinue(), continueX, continueY);
        guiinput::centreOf(first->getMainMenu(), mainMenuX, mainMenuY);
        clickAt(continueX, continueY, 1);
        runFrames(frames);
        ASSERT_FALSE(top<LevelState>()->isPaused()) << "Continue resumed the mission";

        press(HGEK_ESCAPE);
        runFrames(100);
        ASSERT_TRUE(top<LevelState>()->isPaused());
        const int aborted = count("mission-aborted: level 1");
        clickAt(mainMenuX, mainMenuY, 1);
        EXPECT_TRUE(runUntil([] { return Game::instance()->getPendingState() != nullptr; }, 10));
        EXPECT_EQ(count("mission-aborted: level 1"), aborted + 1);
        Game::destroy();
    }
}

// What lies behind that: the allocator readily gives a new window's button
// the address of a deleted window's button, and guichan, which still took
// the pointer to be over the deleted one, never told the new one the pointer
// had entered it; a button that was never entered ignores its click.
TEST_F(LeavingScreenTest, AButtonMadeWhereADeletedOneWasTakesItsClick)
{
    auto* screen = new BareScreen();
    Game::instance()->changeState(nullptr, nullptr, screen);
    HeardActions heard;
    alignas(gcn::Button) std::byte place[sizeof(gcn::Button)];
    const auto makeButton = [&](const char* id) {
        auto* button = new (place) gcn::Button(id);
        button->setDimension(gcn::Rectangle(100, 100, 80, 30));
        button->setActionEventId(id);
        button->addActionListener(&heard);
        screen->getTop()->add(button);
        return button;
    };
    gcn::Button* first = makeButton("first");
    clickAt(140.0f, 115.0f, 1);
    ASSERT_EQ(heard.ids, std::vector<std::string>{"first"});
    // Deleted with the pointer resting on it; a frame later a new one is
    // made in its place.
    first->~Button();
    runFrames(1);
    gcn::Button* second = makeButton("second");
    clickAt(141.0f, 116.0f, 1);
    EXPECT_EQ(heard.ids, (std::vector<std::string>{"first", "second"}));
    second->~Button();
}

// Whatever asks a screen to leave a second time, in the same frame or under
// the fade-out: nothing of it runs, and the first successor and fade stay.
TEST_F(LeavingScreenTest, AScreenAsksForItsSuccessorOnce)
{
    auto* screen = new AskingScreen();
    Game::instance()->changeState(nullptr, nullptr, screen);
    EXPECT_FALSE(screen->isLeaving());
    ASSERT_TRUE(screen->ask(0.4f));
    EXPECT_TRUE(screen->isLeaving());
    BaseState* next = Game::instance()->getPendingState();
    ASSERT_NE(next, nullptr);

    EXPECT_FALSE(screen->ask(0.5f)) << "in the same frame";
    runFrames(10);
    EXPECT_FALSE(screen->ask(0.5f)) << "under the fade-out";
    EXPECT_EQ(screen->mMade, 1);
    EXPECT_EQ(Game::instance()->getPendingState(), next);
    const auto* fade = dynamic_cast<const FadeOutTransition*>(Game::instance()->getFadeOut());
    ASSERT_NE(fade, nullptr);
    EXPECT_FLOAT_EQ(fade->getDuration(), 0.4f);
    runFrames(200);
    EXPECT_EQ(Game::instance()->getTopState(), next);
}

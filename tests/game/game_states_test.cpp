// The Game's stack of states behind its fades: when states are entered, left
// and deleted, who hears the end of a fade, and what becomes of requests
// that are replaced before they are carried out.
#include "gamefolder_fixture.h"

#include "cursor.h"
#include "game.h"
#include "helper/stream.h"
#include "hge/hgesprite.h"
#include "modifier/appearancelistener.h"
#include "resourcemanager.h"
#include "state/basestate.h"
#include "state/fadeintransition.h"
#include "state/fadeouttransition.h"
#include "state/transitionlistener.h"

#include <functional>
#include <string>
#include <vector>

namespace {

using Journal = std::vector<std::string>;

// A state that writes down what happens to it.
class ProbeState : public BaseState, public TransitionListener
{
public:
    // The journal is held by reference and written to even in the destructor, so it must outlive
    // the state. The fixture's journal does, because TearDown destroys the Game, and the states it
    // owns, before the fixture's members go.
    ProbeState(std::string name, Journal& journal)
        : mProbeName(std::move(name))
        , mJournal(journal)
    {
        // A probe listens from its construction on, so it could hear a fade's end even while it is
        // still pending.
        Game::instance()->addTransitionListener(this);
    }
    ~ProbeState() override
    {
        // Unregistering here keeps the Game from calling a deleted state when it announces the end
        // of a fade, which in a swap happens after the old state is gone.
        Game::instance()->removeTransitionListener(this);
        mJournal.push_back(mProbeName + " deleted");
    }

    void enter() override
    {
        mJournal.push_back(mProbeName + " enter");
        // Lets a test call back into the Game from the middle of a swap, while this state is being
        // entered.
        if (mOnEnter) {
            mOnEnter();
        }
    }
    void leave() override { mJournal.push_back(mProbeName + " leave"); }
    void update(float dt) override { mJournal.push_back(mProbeName + " update"); }
    // One line is enough to recognise the state among a frame's draw calls, since the cover and
    // the cursor are drawn with textures or quads.
    void render() override { mHge->Gfx_RenderLine(1, 1, 2, 2); }
    void logic() override {}
    void onTransitionInFinished() override { mJournal.push_back(mProbeName + " heard in"); }
    void onTransitionOutFinished() override { mJournal.push_back(mProbeName + " heard out"); }

    std::function<void()> mOnEnter;

private:
    std::string mProbeName;
    Journal& mJournal;
};

// A fade that only counts how many of its kind are alive.
class CountedFade : public Transition
{
public:
    // With isFinished() fixed at false such a fade never ends, so a swap waiting for it stays
    // pending. The count is static and shared by all tests: a test that uses it must leave it at
    // zero.
    CountedFade() { ++sAlive; }
    ~CountedFade() override { --sAlive; }
    void update(float dt) override {}
    void render() override {}
    bool isFinished() override { return false; }
    static inline int sAlive = 0;
};

class GameStatesTest : public GameFolderTest
{
protected:
    // Game::render() draws the cursor with the "cursor-default" sprite, so the picture is written
    // first, then the resource file naming it is loaded, and only then is the cursor set up.
    void SetUp() override
    {
        GameFolderTest::SetUp();
        folder().writePng("data\\cursor.png", 4, 4);
        folder().writeText("data\\config\\cursor.xml",
                           "<root><sprites><sprite name=\"cursor-default\" file=\"data\\cursor.png\"/>"
                           "</sprites></root>");
        ResourceManager::instance()->load("data\\config\\cursor.xml");
        Cursor::instance()->init();
    }
    // The Game goes first, because its states still leave, unregister and write to the journal
    // while it is torn down; the base fixture's own clean-up comes last.
    void TearDown() override
    {
        Game::destroy();
        delete Stream::instance();
        GameFolderTest::TearDown();
    }

    Game* game() { return Game::instance(); }
    Journal mJournal;
};

}  // namespace

// The Game owns the states and fades it is given. With no state running, the new one is entered
// inside changeState(); after that a change only fills the pending slot, and a further request
// deletes whatever was waiting there.
TEST_F(GameStatesTest, FirstChangeEntersAtOnceLaterOnesWaitAndReplacedOnesAreDeleted)
{
    auto* first = new ProbeState("first", mJournal);
    game()->changeState(new CountedFade(), nullptr, first);
    EXPECT_EQ(game()->getTopState(), first);
    EXPECT_EQ(mJournal, (Journal{"first enter"}));

    auto* second = new ProbeState("second", mJournal);
    game()->changeState(new CountedFade(), new CountedFade(), second);
    EXPECT_EQ(game()->getTopState(), first);
    EXPECT_EQ(game()->getPendingState(), second);
    // Three fades were made and one deleted, which leaves the pair of the second request.
    EXPECT_EQ(CountedFade::sAlive, 2) << "the first fade-in was replaced";

    auto* third = new ProbeState("third", mJournal);
    game()->changeState(new CountedFade(), new CountedFade(), third);
    EXPECT_EQ(game()->getPendingState(), third);
    // The third request brings two more fades and deletes the two of the second, so the count
    // stays at 2.
    EXPECT_EQ(CountedFade::sAlive, 2);
    EXPECT_EQ(mJournal, (Journal{"first enter", "second deleted"}));

    Game::destroy();
    EXPECT_EQ(CountedFade::sAlive, 0);
    // The running state is left before it is deleted. The third was never entered, so it is
    // deleted without a leave, just as the second was.
    EXPECT_EQ(mJournal, (Journal{"first enter", "second deleted", "first leave", "first deleted",
                                 "third deleted"}));
}

TEST_F(GameStatesTest, SwapHappensInTheFrameTheFadeOutCoversTheScreen)
{
    auto* first = new ProbeState("first", mJournal);
    game()->changeState(nullptr, nullptr, first);
    auto* second = new ProbeState("second", mJournal);
    game()->changeState(new FadeInTransition(0.5f, 0.0f), new FadeOutTransition(0.5f), second);
    mJournal.clear();

    // Half of the 0.5 s fade-out: the old state is still the one updated. The next 0.25 s
    // completes it, and both numbers are exact in binary, so the sum reaches 0.5 without rounding.
    game()->update(0.25f);
    EXPECT_EQ(mJournal, (Journal{"first update"}));

    mJournal.clear();
    game()->update(0.25f);
    // The new state is entered before anybody hears of the fade's end, and
    // hears it itself; its first update follows in the same frame.
    EXPECT_EQ(mJournal, (Journal{"first leave", "first deleted", "second enter", "second heard out",
                                 "second update"}));
    EXPECT_EQ(game()->getTopState(), second);
    EXPECT_EQ(game()->getFadeOut(), nullptr);
    auto* fadeIn = dynamic_cast<FadeInTransition*>(game()->getFadeIn());
    ASSERT_NE(fadeIn, nullptr);
    // The time of the frame that ended the fade-out is not also given to the fade-in; otherwise
    // its alpha would already have dropped.
    EXPECT_EQ(fadeIn->getAlpha(), 255.0f) << "the fade-in starts only after the fade-out is gone";

    // The screen of that frame: the new state under a full cover, then the
    // cursor on top.
    newScene();
    game()->render();
    ASSERT_EQ(calls().size(), 3u);
    EXPECT_EQ(calls()[0].kind, hgetest::DrawCall::Line);
    EXPECT_EQ(calls()[1].v[0].col, 0xFFFFFFFFu);
    EXPECT_EQ(calls()[1].v[2].x, 1024.0f);
    EXPECT_EQ(calls()[1].v[2].y, 768.0f);
    EXPECT_EQ(calls()[2].tex, ResourceManager::instance()->getSprite("cursor-default")->GetTexture());

    mJournal.clear();
    game()->update(0.25f);
    EXPECT_EQ(mJournal, (Journal{"second update"}));
    game()->update(0.25f);
    // The fade-in also takes two steps of 0.25 s. Its end is announced before the state's update
    // in that frame, and the fade is then dropped.
    EXPECT_EQ(mJournal, (Journal{"second update", "second heard in", "second update"}));
    EXPECT_EQ(game()->getFadeIn(), nullptr);
}

TEST_F(GameStatesTest, FadeOutWithoutPendingStateIsFatalAfterTheOldStateIsGone)
{
    // As the first change this enters the state at once, yet the fade-out is kept and runs with
    // nothing pending behind it.
    game()->changeState(nullptr, new FadeOutTransition(0.5f), new ProbeState("only", mJournal));
    // One second is past the fade's 0.5 s, so this single update ends it. The old state is left
    // and deleted before the missing successor is noticed.
    const std::string message = fatalMessage([&] { game()->update(1.0f); });
    EXPECT_EQ(message, "NextState can not was NULL.");
    EXPECT_EQ(mJournal, (Journal{"only enter", "only leave", "only deleted"}));
}

TEST_F(GameStatesTest, ChangeRequestedWhileEnteringKeepsTheNewFades)
{
    game()->changeState(nullptr, nullptr, new ProbeState("first", mJournal));
    auto* hasty = new ProbeState("hasty", mJournal);
    auto* last = new ProbeState("last", mJournal);
    auto* nextFadeOut = new FadeOutTransition(0.5f);
    // Runs inside the swap, so the swap must be done with the old fade-out and the pending slot
    // before it calls enter(); clearing them afterwards would throw away this new request. The
    // captured locals are still alive when the updates below run.
    hasty->mOnEnter = [&] { game()->changeState(nullptr, nextFadeOut, last); };
    game()->changeState(nullptr, new FadeOutTransition(0.5f), hasty);

    game()->update(1.0f);
    EXPECT_EQ(game()->getTopState(), hasty);
    // The new fade lasts only 0.5 s but is still there after an update of 1 s: the frame that
    // installs it does not advance it. The next update ends it and swaps again.
    EXPECT_EQ(game()->getFadeOut(), nextFadeOut);
    EXPECT_EQ(game()->getPendingState(), last);

    game()->update(1.0f);
    EXPECT_EQ(game()->getTopState(), last);
}

TEST_F(GameStatesTest, ChangeWithoutFadeOutOverARunningStateSwapsAtTheNextUpdate)
{
    game()->changeState(nullptr, nullptr, new ProbeState("first", mJournal));
    auto* second = new ProbeState("second", mJournal);
    // Having no fade-out does not make the change immediate while a state runs: the swap waits for
    // update(), whatever its time step. No fade ends, so the journal has no "heard" entry.
    game()->changeState(nullptr, nullptr, second);
    game()->update(0.004f);
    EXPECT_EQ(game()->getTopState(), second);
    EXPECT_EQ(mJournal, (Journal{"first enter", "first leave", "first deleted", "second enter",
                                 "second update"}));
}

TEST_F(GameStatesTest, DifficultyScalesTimings)
{
    struct Case
    {
        float difficulty;
        float decreased;
        float increased;
    };
    // From 2 on, each point of difficulty moves the value by a tenth: 2 gives 10 - 2 = 8 and 10 +
    // 2 = 12, and 10 gives 0 and 20. At 0, 1 and 1.5 the value stays as it is.
    const Case cases[] = {{1.0f, 10.0f, 10.0f}, {1.5f, 10.0f, 10.0f}, {0.0f, 10.0f, 10.0f},
                          {2.0f, 8.0f, 12.0f},  {4.0f, 6.0f, 14.0f},  {10.0f, 0.0f, 20.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.difficulty);
        game()->mDifficulty = c.difficulty;
        EXPECT_FLOAT_EQ(game()->decreaseByDifficulty(10.0f), c.decreased);
        EXPECT_FLOAT_EQ(game()->increaseByDifficulty(10.0f), c.increased);
    }
}

TEST_F(GameStatesTest, PausablesAreToldInOrderAndUnknownRemovalsAreIgnored)
{
    struct Pausable : AppearanceListener
    {
        Pausable(const char* name, Journal& journal) : mName(name), mJournal(journal) {}
        void onPause() override { mJournal.push_back(mName + " pause"); }
        void onResume() override { mJournal.push_back(mName + " resume"); }
        std::string mName;
        Journal& mJournal;
    };
    Pausable a("a", mJournal), b("b", mJournal), stranger("stranger", mJournal);
    game()->addPausable(&a);
    game()->addPausable(&b);
    // Added twice, the same object is listed twice: a, b, a. The single removal below takes the
    // first entry, which leaves b, a, the order the journal shows.
    game()->addPausable(&a);
    game()->removePausable(&stranger);
    game()->removePausable(&a);
    game()->pauseAll();
    game()->resumeAll();
    EXPECT_EQ(mJournal, (Journal{"b pause", "a pause", "b resume", "a resume"}));
}

// A pausable that leaves the list from its own handler: the others are each
// told once, none skipped; one removed by another's handler is not told.
TEST_F(GameStatesTest, PausableLeavingFromItsHandlerSkipsNoOther)
{
    struct Pausable : AppearanceListener
    {
        Pausable(const char* name, Journal& journal) : mName(name), mJournal(journal) {}
        void onPause() override
        {
            mJournal.push_back(mName + " pause");
            if (mLeaveOnPause)
                Game::instance()->removePausable(mLeaveOnPause);
        }
        void onResume() override { mJournal.push_back(mName + " resume"); }
        std::string mName;
        Journal& mJournal;
        // The pausable to take off the list from within onPause(), which may be this one itself;
        // null removes nobody.
        Pausable* mLeaveOnPause = nullptr;
    };
    Pausable a("a", mJournal), b("b", mJournal), c("c", mJournal), d("d", mJournal);
    // The list is a, b, c, d. When a leaves, b moves into its place and must still be told; c then
    // removes d before its turn, so d never appears. Resuming reaches only the two that remain, b
    // and c.
    a.mLeaveOnPause = &a;
    c.mLeaveOnPause = &d;
    for (Pausable* p : {&a, &b, &c, &d})
        game()->addPausable(p);
    game()->pauseAll();
    game()->resumeAll();
    EXPECT_EQ(mJournal, (Journal{"a pause", "b pause", "c pause", "b resume", "c resume"}));
}

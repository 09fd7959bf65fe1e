// The main menu on the demo data: what it builds and draws, the windows
// flying open and shut over the input blocker, Escape, the pilot's choice
// and "new game".
#include "frontend_support.h"

#include "entity/entity.h"
#include "helper/filewriter.h"
#include "helper/myfont.h"
#include "helper/profile.h"
#include "hge/hgeanim.h"
#include "hge/hgesprite.h"
#include "level/background.h"
#include "level/star.h"
#include "state/briefstate.h"
#include "state/exitgamestate.h"
#include "state/mainmenustate.h"
#include "state/transition.h"
#include "widget/animation.h"
#include "window/aboutwnd.h"
#include "window/profilewnd.h"
#include "window/settingwnd.h"

#include "widget/simpleimagebutton.h"
#include "widget/textfield.h"

#include <guichan/actionevent.hpp>
#include <guichan/key.hpp>
#include <guichan/keyevent.hpp>
#include <guichan/widgets/container.hpp>
#include <guichan/widgets/label.hpp>

#include <algorithm>
#include <cerrno>
#include <fstream>
#include <iterator>
#include <string>

namespace {

// Frames of 4 ms a window needs to fly open or shut, with room to spare.
constexpr int kFlight = 150;

// Drives a real menu state without a player: start() puts it on top, send() hands it actions, and
// the counting helpers read what was drawn. They see only the last frame, so a test has to run at
// least one frame between a change and counting its quads.
class MainMenuTest : public FrontEndTest
{
protected:
    // Without a result the menu opens as it does at program start; with one it opens as if a
    // briefing had just handed back the ship.
    MainMenuState* start(std::optional<ShipState> result = std::nullopt)
    {
        // With both transitions null the change happens at once, so top() can find the new menu.
        Game::instance()->changeState(nullptr, nullptr, new MainMenuState(std::move(result)));
        // One frame gives the draw log something to hold. It also moves the scrolling layers a
        // step, which is why their positions are compared with a tolerance.
        runFrames(1);
        return top<MainMenuState>();
    }

    // Calls the menu's handler directly with a null source, so the id alone decides what happens.
    // No pointer, hit test or input blocker is involved, and an action therefore arrives even
    // while a window covers the buttons.
    void send(MainMenuState* menu, const std::string& id) { menu->action(gcn::ActionEvent(nullptr, id)); }

    // Quads of the last frame drawn with the sprite's texture.
    static int quadsOf(const char* sprite)
    {
        // Quads are matched by texture, so every copy drawn from one picture counts: two for a
        // background of two layers, eight for the bulbs.
        const HTEXTURE texture = ResourceManager::instance()->getSprite(sprite)->GetTexture();
        return static_cast<int>(std::count_if(calls().begin(), calls().end(), [texture](const auto& call) {
            return call.kind == hgetest::DrawCall::Quad && call.tex == texture;
        }));
    }

    // Glyphs of the last frame at the panel's foot on the left, where the
    // greeting and the pilot's name stand.
    static int greetingGlyphs()
    {
        // The sum over both fonts is zero only when neither line of text is drawn, which is what a
        // menu without a pilot has to show.
        int glyphs = 0;
        for (const char* font : {"neuropol-20", "neuropol-24"}) {
            const HTEXTURE texture = ResourceManager::instance()->getFont(font)->getTexture();
            glyphs += static_cast<int>(std::count_if(calls().begin(), calls().end(), [texture](const auto& call) {
                // The first vertex of each glyph decides: y from 670 down and x left of 500. Text
                // in the same fonts elsewhere on the screen is left out.
                return call.kind == hgetest::DrawCall::Quad && call.tex == texture && call.v[0].y >= 670.0f &&
                       call.v[0].x < 500.0f;
            }));
        }
        return glyphs;
    }

    // Writes a pure-space.xml with these star elements.
    void writeStars(const std::string& stars)
    {
        // Replaces the copy in the test's own folder. It has to be called before start(), because
        // the menu builds its stars from the file as it opens.
        folder().writeText("data\\config\\pure-space.xml",
                           "<root name=\"menu-space\" speed=\"4\">" + stars +
                               "<cosmos><ps name=\"menu-dust\" x=\"1\" y=\"2\"/></cosmos></root>");
    }

    // Keeps the order of the background list, so tests can tell by index which star element made a
    // star. The pointers are borrowed from the menu's list and end with it.
    static std::vector<const Star*> stars(const MainMenuState* menu)
    {
        std::vector<const Star*> found;
        for (const auto& entity : menu->getBackground())
            if (const auto* star = dynamic_cast<const Star*>(entity.get()))
                found.push_back(star);
        return found;
    }
};

}  // namespace

TEST_F(MainMenuTest, BuildsAndDrawsTheMenuFromTheDemoData)
{
    MainMenuState* menu = start();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->mStateName, "MainMenuState");
    // Two layers a picture height apart, the stars, moon, mist, the two
    // pictures and the eight bulbs.
    const auto& background = menu->getBackground();
    // The sum is 63 and the order matters to the checks below: layers at 0 and 1, stars at 2 to
    // 50, the moon at 51, the mist at 52, pictures at 53 and 54, bulbs at 55 to 62.
    ASSERT_EQ(background.size(), 2u + 49u + 1u + 1u + 2u + 8u);
    // One frame of scrolling has passed.
    EXPECT_NEAR(background[0]->mY, 0.0f, 0.1f);
    // The second layer starts one picture height above the first, so it follows in from the top as
    // both scroll down.
    EXPECT_NEAR(background[1]->mY, -1024.0f, 0.1f);
    const auto* moon = dynamic_cast<const Entity*>(background[51].get());
    ASSERT_NE(moon, nullptr);
    EXPECT_EQ(moon->mX, 200.0f);
    EXPECT_EQ(moon->mY, 250.0f);
    float hotX = 0.0f, hotY = 0.0f;
    moon->getSprite()->GetHotSpot(&hotX, &hotY);
    EXPECT_EQ(hotX, 97.0f);
    EXPECT_NEAR(background[52]->mX, 0.0f, 0.1f);
    EXPECT_EQ(background[52]->mY, 100.0f);

    for (const char* id : {"profile", "setting", "newgame", "about", "eject"})
        EXPECT_NE(menu->getMenuButton(id), nullptr) << id;
    ASSERT_NE(menu->getNameLabel(), nullptr);
    // No record was stored before the start, so this pilot is one the menu made itself.
    EXPECT_EQ(menu->getNameLabel()->getCaption(), "Pilot");
    ASSERT_NE(menu->getCurrentProfile(), nullptr);
    EXPECT_TRUE(std::filesystem::exists("profile.dat")) << "the new pilot is kept";

    runFrames(2);
    EXPECT_EQ(quadsOf("template"), 1);
    EXPECT_EQ(quadsOf("logo-zarvo"), 1);
    EXPECT_EQ(quadsOf("menu-space"), 2);
    EXPECT_EQ(quadsOf("moon"), 1);
    EXPECT_EQ(quadsOf("bulb"), 8);
    EXPECT_GE(quadsOf("button-plate"), 4);
    EXPECT_EQ(quadsOf("window-profile"), 0) << "the windows start shut";
}

TEST_F(MainMenuTest, StarsFollowTheirDirectionAndDelay)
{
    // The five elements give 0, 0, 30, 10 and 30 stars, 70 in all. Indices 0 to 29 are therefore
    // the "upward" ones, 30 to 39 the delayed ones and 40 to 69 the sloping ones.
    writeStars("<star name=\"menu-star-small\" quantity=\"0\"/>"
               "<star name=\"menu-star-small\"/>"
               "<star name=\"menu-star-small\" quantity=\"30\" delay=\"0\" direction=\"upward\"/>"
               "<star name=\"menu-star-small\" quantity=\"10\" delay=\"2\"/>"
               "<star name=\"menu-star-slope\" quantity=\"30\" speedFrom=\"5\" speedTo=\"6\" direction=\"slope\"/>");
    MainMenuState* menu = start();
    const auto found = stars(menu);
    ASSERT_EQ(found.size(), 70u) << "a quantity of 0 or none makes no star";
    bool spread = false;
    for (int i = 0; i < 30; ++i) {
        // Angles are in degrees with y growing downward, so 90 is straight down.
        EXPECT_EQ(found[i]->mAngle, 90.0f) << "an unknown direction falls straight";
        // One star below y 100 is enough, since a star may also start close to the top edge.
        spread = spread || found[i]->mY > 100.0f;
        EXPECT_GE(found[i]->mY, 0.0f);
    }
    EXPECT_TRUE(spread) << "without a delay the stars start over the whole screen";
    for (int i = 30; i < 40; ++i)
        EXPECT_LT(found[i]->mY, 0.0f) << "with a delay they wait above the top edge";
    for (int i = 40; i < 70; ++i) {
        const Star* star = found[i];
        EXPECT_LT(star->mY, 0.0f);
        // Sloping stars start over the outer thirds of the 1024 px screen, beyond about 683 or
        // before about 341. Those on the right head down and left, at 100 to 135 degrees, and
        // those on the left head down and right, at 45 to 85, so both sides fall towards the
        // middle.
        if (star->mX >= 1024.0f * 2 / 3) {
            EXPECT_GE(star->mAngle, 100.0f);
            EXPECT_LE(star->mAngle, 135.0f);
        } else {
            EXPECT_LE(star->mX, 1024.0f / 3);
            EXPECT_GE(star->mAngle, 45.0f);
            EXPECT_LE(star->mAngle, 85.0f);
        }
    }
}

TEST_F(MainMenuTest, BulbsBlinkInStep)
{
    MainMenuState* menu = start();
    const auto& background = menu->getBackground();
    auto alphaOf = [&](std::size_t i) {
        // The bulbs are the last eight entries of the background, so counting from the end holds
        // even if the number of stars changes. The alpha is the top byte of the colour.
        const auto* bulb = dynamic_cast<const Entity*>(background[background.size() - 8 + i].get());
        return bulb->getSprite()->GetColor() >> 24;
    };
    // 0.85 s up, 0.85 s down.
    runFrames(200);
    // With the frame from start() this is frame 201, or 0.804 s. An even rise over 0.85 s would
    // have reached about 241 of 255.
    const unsigned int high = alphaOf(0);
    EXPECT_GT(high, 230u);
    runFrames(212);
    // Now 413 frames or 1.652 s have passed, 0.048 s before the blink ends. An even fall would
    // leave an alpha of about 14.
    const unsigned int low = alphaOf(0);
    EXPECT_LT(low, 25u);
    // The others must match the first bulb exactly, not just be dim, or they would drift apart
    // over time.
    for (std::size_t i = 1; i < 8; ++i)
        EXPECT_EQ(alphaOf(i), low) << i;
}

TEST_F(MainMenuTest, WindowsFlyOpenAndShutAndTheBlockerFollowsThem)
{
    MainMenuState* menu = start();
    gcn::Container* blocker = menu->getInputBlocker();
    ASSERT_NE(blocker, nullptr);
    EXPECT_FALSE(blocker->isVisible());

    send(menu, "profile");
    runFrames(1);
    EXPECT_TRUE(blocker->isVisible()) << "up while the window flies";
    runFrames(kFlight);
    // A null appearance means that no flight is running any more, while the blocker stays up for
    // the open window.
    EXPECT_EQ(menu->getWindowAppearance(), nullptr);
    EXPECT_TRUE(menu->getProfileWindow()->isVisible());
    EXPECT_TRUE(blocker->isVisible());
    send(menu, "back-profile");
    runFrames(kFlight);
    EXPECT_FALSE(menu->getProfileWindow()->isVisible());
    EXPECT_FALSE(blocker->isVisible()) << "down again once the window is shut";

    // A flight dropped for another never ends: the blocker must still come
    // down once no window shows.
    send(menu, "about");
    runFrames(2);
    // Only two frames, 8 ms, into the first flight, so the about window's flight is replaced long
    // before it could finish. Both windows still have to end up open.
    send(menu, "setting");
    runFrames(kFlight);
    EXPECT_TRUE(menu->getAboutWindow()->isVisible());
    EXPECT_TRUE(menu->getSettingWindow()->isVisible());

    // Escape closes the settings first, then the about window.
    press(HGEK_ESCAPE);
    runFrames(kFlight);
    EXPECT_FALSE(menu->getSettingWindow()->isVisible());
    EXPECT_TRUE(menu->getAboutWindow()->isVisible());
    EXPECT_TRUE(blocker->isVisible());
    press(HGEK_ESCAPE);
    runFrames(kFlight);
    EXPECT_FALSE(menu->getAboutWindow()->isVisible());
    EXPECT_FALSE(blocker->isVisible());
    // Each Escape so far was used up by a window, and none of them also asked to leave the game.
    EXPECT_EQ(Game::instance()->getPendingState(), nullptr);

    // With every window shut it leaves for the exit: a 0.2 s fade-out only.
    press(HGEK_ESCAPE);
    runFrames(1);
    EXPECT_NE(dynamic_cast<ExitGameState*>(Game::instance()->getPendingState()), nullptr);
    EXPECT_EQ(Game::instance()->getFadeIn(), nullptr);
    ASSERT_NE(Game::instance()->getFadeOut(), nullptr);
    // runFrames() returns the frames it really ran and stops early once the game quits. The 0.2 s
    // fade takes 50 frames, so 60 leaves a little room where the full 200 would mean it never
    // quit.
    const int run = runFrames(200);
    EXPECT_TRUE(Game::instance()->mQuit);
    EXPECT_LE(run, 60);
}

TEST_F(MainMenuTest, ChoosingAPilotSetsItsDifficultyAndSettingsWorkWithoutOne)
{
    MainMenuState* menu = start();
    ProfileWnd* window = menu->getProfileWindow();
    Profile* second = window->createProfile("Second");
    second->setDifficulty(2);
    Profile* first = menu->getCurrentProfile();
    ASSERT_NE(first, second);
    // The first pilot gets a difficulty unlike the second's, so the 2 expected below can only come
    // from the newly chosen pilot.
    first->setDifficulty(5);

    // Called as the pilot window calls it when a choice is made there.
    menu->onProfileSelected(second, window);
    EXPECT_EQ(menu->getCurrentProfile(), second);
    EXPECT_TRUE(second->isCurrent());
    EXPECT_FALSE(first->isCurrent());
    EXPECT_EQ(Game::instance()->mDifficulty, 2.0f) << "the pilot flies at their own difficulty";
    EXPECT_NE(menu->getWindowAppearance(), nullptr) << "the profile window closes after a choice";

    // Without a current pilot the settings still open and close, and "new
    // game" opens the pilot window instead of a briefing.
    menu->onProfileCleared();
    runFrames(kFlight);
    send(menu, "setting");
    runFrames(kFlight);
    // Three differs from the 2 the second pilot left in the game, so the value checked below must
    // come from the settings window and not from a record.
    menu->getSettingWindow()->setDifficulty(3);
    send(menu, "back-setting");
    runFrames(kFlight);
    EXPECT_EQ(Game::instance()->mDifficulty, 3.0f);
    send(menu, "newgame");
    runFrames(kFlight);
    EXPECT_EQ(Game::instance()->getPendingState(), nullptr);
    EXPECT_TRUE(menu->getProfileWindow()->isVisible());
}

// The only pilot removed in the pilot window: its Back is disabled, and so
// is Escape; the menu greets nobody; a pilot made there is greeted and flies.
TEST_F(MainMenuTest, WithoutAPilotThePilotWindowStaysAndNobodyIsGreeted)
{
    MainMenuState* menu = start();
    ProfileWnd* window = menu->getProfileWindow();
    ASSERT_EQ(window->getProfiles().size(), 1u);
    EXPECT_GT(greetingGlyphs(), 0) << "the pilot is greeted";

    send(menu, "profile");
    runFrames(kFlight);
    // The remove action carries no name, so the pilot has to be selected first.
    window->selectProfile(menu->getCurrentProfile());
    window->action(gcn::ActionEvent(nullptr, "remove-profile"));
    // Checked before any frame runs: the menu must drop its pilot during the action itself and not
    // keep a pointer to a removed record.
    EXPECT_EQ(menu->getCurrentProfile(), nullptr);
    press(HGEK_ESCAPE);
    runFrames(kFlight);
    EXPECT_TRUE(window->isVisible()) << "Escape does what the disabled Back may: nothing";
    EXPECT_FALSE(window->getBackButton()->isEnabled());
    EXPECT_EQ(Game::instance()->getPendingState(), nullptr) << "nor does it leave the game";
    // Shows that the frame was really drawn, so the zero glyphs counted next are not just the
    // result of an empty draw log.
    EXPECT_GT(quadsOf("window-profile"), 0);
    EXPECT_EQ(greetingGlyphs(), 0) << "the removed pilot is greeted no more";

    window->getNameField()->setText("Nova");
    window->action(gcn::ActionEvent(nullptr, "create-profile"));
    runFrames(kFlight);
    EXPECT_FALSE(window->isVisible()) << "a pilot made closes the window";
    ASSERT_NE(menu->getCurrentProfile(), nullptr);
    EXPECT_EQ(menu->getNameLabel()->getCaption(), "Nova");
    EXPECT_GT(greetingGlyphs(), 0);
    send(menu, "newgame");
    EXPECT_NE(dynamic_cast<BriefState*>(Game::instance()->getPendingState()), nullptr);
}

// "New game" and Escape in one frame: the first is the way out, and the
// second no longer replaces the briefing with the game's end.
TEST_F(MainMenuTest, NewGameAndEscapeInOneFrameLeaveOnce)
{
    MainMenuState* menu = start();
    send(menu, "newgame");
    BaseState* briefing = Game::instance()->getPendingState();
    ASSERT_NE(dynamic_cast<BriefState*>(briefing), nullptr);
    const Transition* fade = Game::instance()->getFadeOut();
    gcn::KeyEvent escape(nullptr, false, false, false, false, gcn::KeyEvent::PRESSED, false,
                         gcn::Key(gcn::Key::ESCAPE));
    // The key goes straight to the handler, with no frame run between the requests, so all three
    // fall into the same frame.
    menu->keyPressed(escape);
    send(menu, "newgame");
    // Comparing pointers shows that neither Escape nor the second "new game" put another state or
    // fade in place of the first.
    EXPECT_EQ(Game::instance()->getPendingState(), briefing);
    EXPECT_EQ(Game::instance()->getFadeOut(), fade);
}

TEST_F(MainMenuTest, NewGameOfAFinishedCampaignStartsAFreshRecord)
{
    {
        // The record goes out of scope before the menu starts, so the menu can only know this
        // pilot from the profile file. It is not marked as current, yet as the sole record it is
        // the one taken up.
        Profile finished("Ace");
        finished.setMissionCount(9);
        finished.setMoney(12345);
        finished.setCampaignCompleted(true);
        ASSERT_TRUE(Profile::append(finished));
    }
    MainMenuState* menu = start();
    ASSERT_EQ(menu->getCurrentProfile()->getName(), "Ace");
    send(menu, "newgame");
    // Fetched again after the action, because the finished record has been replaced and a pointer
    // taken earlier would not be the new one.
    Profile* fresh = menu->getCurrentProfile();
    EXPECT_FALSE(fresh->isCampaignCompleted());
    EXPECT_EQ(fresh->getMissionCount(), 1);
    EXPECT_EQ(Property::getString("name-profile"), "Ace");
    EXPECT_EQ(menu->getProfileWindow()->getProfiles().size(), 1u) << "the old record is gone from the list";
    const auto stored = Profile::loadAll();
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_FALSE(stored[0].isCampaignCompleted());
    // On to the briefing behind 0.3 s fades.
    EXPECT_NE(Game::instance()->getPendingState(), nullptr);
    ASSERT_NE(Game::instance()->getFadeIn(), nullptr);
    ASSERT_NE(Game::instance()->getFadeOut(), nullptr);
}

TEST_F(MainMenuTest, NewGameOpensTheBriefingOfTheCurrentPilot)
{
    Profile pilot("ace");
    pilot.setMissionCount(2);
    pilot.setMoney(777);
    pilot.setCurrent(true);
    ASSERT_TRUE(Profile::append(pilot));
    MainMenuState* menu = start();
    send(menu, "newgame");
    auto* briefing = dynamic_cast<BriefState*>(Game::instance()->getPendingState());
    ASSERT_NE(briefing, nullptr);
    // The briefing is still only pending here, so level and money must have been handed over when
    // it was made, not when it is entered.
    EXPECT_EQ(briefing->mLevelNumber, 2);
    EXPECT_EQ(briefing->mMoney, 777);
    EXPECT_EQ(Property::getString("name-profile"), "ace");
}

TEST_F(MainMenuTest, ABriefingResultIsStoredUnlessItsMoneyIsMinusOne)
{
    ShipState none;
    // Money of -1 marks a result that holds nothing. The mission count of 7 shows that the other
    // fields are then ignored too, as the pilot stays at 1.
    none.money = -1;
    none.missionCount = 7;
    start(none);
    EXPECT_EQ(Profile::loadCurrent()->getMissionCount(), 1);
    // Ends the running menu, so that the next start has to read the pilot from the file again.
    Game::destroy();

    ShipState result;
    result.money = 4321;
    result.missionCount = 3;
    result.armorDamage = 12;
    result.repairPrice = 90;
    result.fittedItems = "engine-01";
    MainMenuState* menu = start(result);
    EXPECT_EQ(menu->getCurrentProfile()->getMoney(), 4321);
    const auto stored = Profile::loadCurrent();
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(stored->getMissionCount(), 3);
    EXPECT_EQ(stored->getMoney(), 4321);
    EXPECT_EQ(stored->getArmorDamage(), 12);
    EXPECT_EQ(stored->getRepairPrice(), 90);
    Game::destroy();

    // A save the disk refuses: the menu plays on with the result in memory
    // and says it was not stored.
    struct RefusingWriter : FileWriter
    {
        // Stands in for a full disk: the flush fails and errno carries the reason, as it would
        // after a real failed write.
        bool flush(int) override
        {
            errno = ENOSPC;
            return false;
        }
    } refusing;
    // Installed before the start, because the menu stores the result while it opens.
    FileWriter::install(&refusing);
    result.money = 99;
    result.missionCount = 5;
    menu = start(result);
    // Taken out again as soon as the menu is up. The writer is a local object, and a pointer to it
    // must not stay installed past the end of the test.
    FileWriter::install(nullptr);
    EXPECT_EQ(menu->getCurrentProfile()->getMoney(), 99);
    EXPECT_EQ(Profile::loadCurrent()->getMoney(), 4321) << "profile.dat keeps what it held";
    const auto messages = logMessages();
    EXPECT_EQ(std::count(messages.begin(), messages.end(),
                         "main menu: result kept in memory only, profile.dat not written, level 5, money 99"),
              1);
    EXPECT_EQ(std::count(messages.begin(), messages.end(), "main menu: result stored, level 5, money 99"), 0);
}

TEST_F(MainMenuTest, EjectEndsTheGameAfterItsAnimation)
{
    MainMenuState* menu = start();
    send(menu, "eject");
    EXPECT_FALSE(Game::instance()->mQuit);
    // Four frames at 12 a second.
    const int run = runFrames(500);
    // Four frames at 12 a second last 0.33 s, about 83 game frames, so 150 leaves room but still
    // catches an animation that loops before it quits.
    EXPECT_TRUE(Game::instance()->mQuit);
    EXPECT_LT(run, 150);
}

TEST_F(MainMenuTest, AMissingOrBrokenMenuFileEndsWithTheLoadersLine)
{
    for (const char* name : {"pure-space.xml", "menu.xml"}) {
        SCOPED_TRACE(name);
        const std::string file = std::string("data\\config\\") + name;
        folder().writeText(file, "<root><star></root>");
        // The loader names the file on the line before its fatal one.
        auto named = [&](const char* what) {
            const auto messages = logMessages();
            // With fewer than two lines in the log the given word is returned instead, so the
            // comparison fails with readable text rather than reading before the start of the
            // list.
            return messages.size() >= 2 ? messages[messages.size() - 2] : std::string(what);
        };
        // Offset 14 is the name in the closing tag: the first two tags take characters 0 to 11 and
        // "</" takes 12 and 13.
        EXPECT_EQ(fatalMessage([&] { start(); }), "result.offset = 14");
        EXPECT_EQ(named("mismatch"), "Start-end tags mismatch \"" + file + "\"");
        Game::destroy();
        folder().remove(file);
        EXPECT_EQ(fatalMessage([&] { start(); }), "File was not found \"" + file + "\"");
        Game::destroy();
        // Puts the shipped file back, so the next round has only its own file broken. The copy
        // needs the target to be absent, which the removal above ensures.
        std::filesystem::copy_file(std::filesystem::path(ZARVO_GAME_DIR) / "data" / "config" / name,
                                   folder().path() / "data" / "config" / name);
    }
}

TEST_F(MainMenuTest, TheRadarPingsOncePerPassOverItsEighthFrame)
{
    // Without the ping's sound each request leaves a warning to count.
    const std::filesystem::path sounds = folder().path() / "data" / "config" / "stream-menu.xml";
    std::ifstream in(sounds);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::size_t at = text.find("<sound name=\"radar\"");
    ASSERT_NE(at, std::string::npos);
    // Cuts the whole element, from its opening bracket through the "/>" that closes it; the 2
    // covers those two characters.
    text.erase(at, text.find("/>", at) + 2 - at);
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // menu reads it.
    std::ofstream(sounds) << text;

    MainMenuState* menu = start();
    ASSERT_NE(menu->getRadar(), nullptr);
    // Eight frames at 8 a second: one pass a second, each 0.125 s on frame 7.
    runFrames(1000);
    const auto messages = logMessages();
    const auto pings = std::count(messages.begin(), messages.end(), "WARNING: Can not find effect \"radar\"");
    // In 4 s the last frame comes up at about 0.875, 1.875, 2.875 and 3.875 s, so four pings are
    // due and three are accepted if the last slips. A ping on every game frame spent there would
    // give about 31 per pass.
    EXPECT_GE(pings, 3);
    EXPECT_LE(pings, 4);
}

// The program's life in-process: the start-up steps in their order, the
// options and settings it reads, the first screen the command line picks,
// the frame function, a failed engine start and the shutdown.
#include "application_spy.h"
#include "gamefolder_fixture.h"
#include "opening_support.h"
#include "stream_support.h"

#include "application.h"
#include "game.h"
#include "helper/packer.h"
#include "helper/profile.h"
#include "helper/property.h"
#include "levelworld.h"
#include "log.h"
#include "objectfactory.h"
#include "helper/stream.h"
#include "hge/hgesprite.h"
#include "weapon/abstractweapon.h"
#include "state/basestate.h"
#include "resourcemanager.h"
#include "state/bezierstate.h"
#include "state/comicsstate.h"
#include "state/logostatepellor.h"

#include <hgetest.h>

#include <filesystem>
#include <functional>
#include <fstream>
#include <memory>
#include <regex>

namespace {

[[noreturn]] void throwFatal(int code)
{
    throw gamefolder::FatalError{code};
}

class ApplicationTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // The input scripts count frames from the engine's start.
        EXPECT_FALSE(gamefolder::endLeftoverEngine()) << gamefolder::kLeftoverEngine;
        const auto* info = testing::UnitTest::GetInstance()->current_test_info();
        mFolder = std::make_unique<gamefolder::GameFolder>(std::string("app-") + info->name());
        opening::writeGameData(*mFolder);
        mPreviousHandler = zlog::setFatalHandler(&throwFatal);
        hgetest::selectBackend(hgetest::Backend::Headless);
        hgetest::setFrameTime(0.004f);
    }

    void TearDown() override
    {
        finish();
        hgetest::setFrameLimit(-1);
        hgetest::setFrameTime(-1.0f);
        zlog::setFatalHandler(mPreviousHandler);
        zlog::reopen("/dev/null");
        mFolder.reset();
    }

    // A new application with a fresh log, on a spy of the headless engine.
    Application& start(const std::string& commandLine)
    {
        finish();
        zlog::reopen((mFolder->path() / "zarvo.log").string());
        mSpy = std::make_unique<SpyEngine>();
        mApp = std::make_unique<Application>(commandLine, mSpy.get());
        return *mApp;
    }

    void finish()
    {
        if (mApp) {
            mApp->shutDown();
            mApp.reset();
        }
        mSpy.reset();
    }

    std::vector<std::string> logLines() const
    {
        std::vector<std::string> lines;
        std::ifstream in(mFolder->path() / "zarvo.log");
        for (std::string line; std::getline(in, line);) {
            lines.push_back(line);
        }
        return lines;
    }

    std::string cwd() const { return mFolder->path().string() + "/"; }

    std::unique_ptr<gamefolder::GameFolder> mFolder;
    std::unique_ptr<SpyEngine> mSpy;
    std::unique_ptr<Application> mApp;
    void (*mPreviousHandler)(int) = nullptr;
};

const std::regex kLastLine(R"(^zarvo \[[0-9]+\] : Everything is OK ;\)$)");

}  // namespace

TEST_F(ApplicationTest, StartsUpAndShutsDownInOrder)
{
    mFolder->writeText("options.ini", "[options]\nback-editor=data\\back.png\n");
    Application& app = start("");
    mSpy->mOnSeed = [] {
        return std::string(dynamic_cast<LogoStatePellor*>(Game::instance()->getTopState()) ? "after the logo"
                                                                                            : "too early");
    };
    ASSERT_TRUE(app.startUp());
    const std::vector<std::string> expected = {
        "FRAMEFUNC=set",
        "FOCUSLOSTFUNC=set",
        "FOCUSGAINFUNC=set",
        "TITLE=Zarvo",
        "USESOUND=1",
        "SHOWSPLASH=0",
        "SCREENWIDTH=1024",
        "SCREENHEIGHT=768",
        "FPS=250",
        "SCREENBPP=32",
        "HIDEMOUSE=1",
        "Ini options/back-editor from options.ini",
        "INIFILE=" + cwd() + "settings.ini",
        "Ini ZARVO/fullscreen from " + cwd() + "settings.ini",
        "WINDOWED=1",
        "System_Initiate",
        "Random_Seed=0 after the logo",
    };
    EXPECT_EQ(mSpy->mCalls, expected);
    EXPECT_EQ(app.getBackEditor(), "data\\back.png");
    EXPECT_EQ(Game::instance()->mWidth, 1024.0f);
    EXPECT_EQ(Game::instance()->mHeight, 768.0f);
    EXPECT_EQ(Packer::instance()->getPackName(), "resources.pak");
    EXPECT_EQ(ResourceManager::instance()->getString("label-ok", false), "OK");
    EXPECT_NE(ResourceManager::instance()->getWeapon("vulcan-01"), nullptr);
    EXPECT_EQ(Property::getFloat("user-width"), 64.0f);
    EXPECT_EQ(Property::getInt("debug"), 0);
    EXPECT_TRUE(LevelWorld::instance()->mAutoGenerate);

    // The shutdown order shows in what is still there at three of its steps:
    // as the Game is destroyed (a state it never entered is deleted), as the
    // level context goes (a queued shot is deleted) and as the engine shuts
    // down. The cursor picture belongs to items-resource.xml, which the
    // shutdown unloads; the logo picture to a file nobody unloads, so only
    // the release of the resource manager frees it.
    ResourceManager* resources = ResourceManager::instance();
    resources->load("data\\config\\logo.xml");
    const HTEXTURE cursorPicture = resources->getSprite("cursor-default")->GetTexture();
    const HTEXTURE logoPicture = resources->getSprite("logo")->GetTexture();
    auto alive = [](HTEXTURE texture) {
        int width = 0, height = 0;
        std::vector<unsigned char> rgba;
        return hgetest::textureImage(texture, width, height, rgba);
    };
    std::vector<std::string> seen;
    auto note = [&](const std::string& step) {
        seen.push_back(step + (alive(cursorPicture) ? " cursor" : "") + (alive(logoPicture) ? " logo" : ""));
    };
    struct Probe : BaseState
    {
        std::function<void()> mOnDelete;
        ~Probe() override { mOnDelete(); }
        void enter() override {}
        void leave() override {}
        void update(float) override {}
        void render() override {}
        void logic() override {}
    };
    auto* probe = new Probe;
    probe->mOnDelete = [&] { note("game"); };
    Game::instance()->changeState(nullptr, nullptr, probe);
    struct Shot : AbstractWeapon
    {
        std::function<void()> mOnDelete;
        ~Shot() override { mOnDelete(); }
    };
    auto* shot = new Shot;
    shot->mOnDelete = [&] { note("level world"); };
    LevelWorld::instance()->addPendingPlayerShot(shot);
    mSpy->mOnShutdown = [&] { note("engine"); };
    const int factoriesMade = ObjectFactory::getInstancesMade();
    mSpy->mCalls.clear();
    app.shutDown();
    EXPECT_EQ(seen, (std::vector<std::string>{"game cursor logo", "level world logo", "engine"}));
    EXPECT_EQ(mSpy->mCalls, (std::vector<std::string>{"System_Shutdown", "Release"}));
    EXPECT_EQ(ObjectFactory::getInstancesMade(), factoriesMade) << "no registry made only to be deleted";
    const std::vector<std::string> lines = logLines();
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines[0], std::string(46, '*'));
    EXPECT_EQ(lines[1], "************** ZARVO 0.9.36 ******************");
    EXPECT_EQ(lines[2], std::string(46, '*'));
    EXPECT_EQ(lines[3], "");
    EXPECT_TRUE(std::regex_match(lines[4], std::regex(R"(^game \[[0-9]+\] : state: LogoStatePellor$)"))) << lines[4];
    EXPECT_TRUE(std::regex_match(lines[5], kLastLine)) << lines[5];
}

TEST_F(ApplicationTest, OpeningRunsToTheComicsByItselfAndEndsByInput)
{
    // Past the menu to a mission this folder has no file for: the game ends
    // with a line naming options.ini.
    mFolder->writeText("options.ini", "[options]\nlevel=99\n");
    Application& app = start("");
    ASSERT_TRUE(app.startUp());
    hgetest::setFrameLimit(2000);
    app.loop();
    EXPECT_NE(dynamic_cast<ComicsState*>(Game::instance()->getTopState()), nullptr);

    std::string error;
    ASSERT_TRUE(hgetest::loadInputScript("2100 key enter\n2200 key space\n2300 press l\n2301 release l\n",
                                         error))
        << error;
    hgetest::setFrameLimit(3000);
    const int before = hgetest::framesRun();
    try {
        app.loop();
        ADD_FAILURE() << "a level with no level file must end the game with exit code 1";
    } catch (const gamefolder::FatalError& fatal) {
        EXPECT_EQ(fatal.code, 1);
    }
    EXPECT_LT(hgetest::framesRun() - before, 1000) << "the last page's fade-out ends the run";
    EXPECT_NE(logLines().back().find("options.ini: level=99 names no mission"), std::string::npos)
        << logLines().back();
}

TEST_F(ApplicationTest, OnlyTheExactWordEditorSkipsTheOpening)
{
    struct Case
    {
        std::vector<const char*> arguments;
        bool editor;
    };
    const Case cases[] = {
        {{"zarvo"}, false},
        {{"zarvo", "editor"}, true},
        {{"zarvo", "Editor"}, false},
        {{"zarvo", "editor", "x"}, false},
        {{"zarvo", "editor "}, false},
    };
    for (const Case& c : cases) {
        const std::string line = Application::joinArguments(int(c.arguments.size()), c.arguments.data());
        SCOPED_TRACE("command line '" + line + "'");
        EXPECT_EQ(Application::isEditorCommand(line), c.editor);
        Application& app = start(line);
        ASSERT_TRUE(app.startUp());
        const bool logo = dynamic_cast<LogoStatePellor*>(Game::instance()->getTopState()) != nullptr;
        EXPECT_EQ(logo, !c.editor);
        const bool editor = dynamic_cast<BezierState*>(Game::instance()->getTopState()) != nullptr;
        EXPECT_EQ(editor, c.editor);
        finish();
    }
    EXPECT_EQ(Application::joinArguments(3, std::vector<const char*>{"zarvo", "editor", "x"}.data()),
              "editor x");
}

TEST_F(ApplicationTest, DebugOptionsAndWindowModeComeFromTheIniFiles)
{
    struct Case
    {
        const char* options;   // nullptr: no options.ini
        const char* settings;  // nullptr: no settings.ini
        bool god;
        bool windowed;
    };
    const Case cases[] = {
        {nullptr, nullptr, false, true},
        {"[options]\ngod=1\n", "[ZARVO]\nfullscreen=1\n", true, false},
        {"[options]\ngod=2\n", "[ZARVO]\nfullscreen=2\n", false, false},
        {"[options]\ngod=0\n", "[ZARVO]\nfullscreen=0\n", false, true},
        {"[options]\n", "[ZARVO]\nfullscreen=-1\n", false, true},
        {"[other]\ngod=1\n", "[ZARVO]\nsound=50\n", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.options ? c.options : "no options.ini") << " / "
                                        << (c.settings ? c.settings : "no settings.ini"));
        mFolder->remove("options.ini");
        mFolder->remove("settings.ini");
        if (c.options) {
            mFolder->writeText("options.ini", c.options);
        }
        if (c.settings) {
            mFolder->writeText("settings.ini", c.settings);
        }
        Application& app = start("");
        ASSERT_TRUE(app.startUp());
        EXPECT_EQ(LevelWorld::instance()->mGodMode, c.god);
        EXPECT_EQ(mSpy->System_GetState(HGE_WINDOWED), c.windowed);
        finish();
    }
}

TEST_F(ApplicationTest, FrameAppliesTheWindowToggleThenEndsOnQuit)
{
    Application& app = start("");
    ASSERT_TRUE(app.startUp());
    Game* game = Game::instance();
    const bool windowed = mSpy->System_GetState(HGE_WINDOWED);
    mSpy->mCalls.clear();
    EXPECT_FALSE(Application::frameFunc());

    game->mToggleWindowed = true;
    game->mQuit = true;
    EXPECT_TRUE(Application::frameFunc());
    EXPECT_EQ(mSpy->System_GetState(HGE_WINDOWED), !windowed);
    EXPECT_FALSE(game->mToggleWindowed);

    EXPECT_FALSE(Application::focusLostFunc());
    EXPECT_FALSE(Application::focusGainFunc());
    // The toggle comes after the frame's end of scene, never before it.
    EXPECT_EQ(mSpy->mCalls, (std::vector<std::string>{"Gfx_EndScene", "Gfx_EndScene",
                                                      std::string("WINDOWED=") + (windowed ? "0" : "1"),
                                                      "Channel_PauseAll", "Channel_ResumeAll"}));
}

// Focus loss pauses the sound manager's channels itself, and focus gain lets
// it resume them: the engine-wide pause is only written down here, so the
// channel can only have been paused by the sound manager.
TEST_F(ApplicationTest, FocusLossPausesTheSoundManagersChannels)
{
    Application& app = start("");
    ASSERT_TRUE(app.startUp());
    mFolder->writeText("beep.wav", streamtest::silentWav(2.0));
    mFolder->writeText("sound.xml", "<root><sounds><sound name=\"beep\" file=\"beep.wav\"/></sounds></root>");
    Stream* stream = Stream::instance();
    stream->load("sound.xml");
    ASSERT_NE(stream->playEffect("beep", true, true, false, true), 0u);
    ASSERT_TRUE(stream->isPlaying("beep"));
    mSpy->mForwardChannelAll = false;
    Application::focusLostFunc();
    EXPECT_FALSE(stream->isPlaying("beep"));
    Application::focusGainFunc();
    EXPECT_TRUE(stream->isPlaying("beep"));
}

TEST_F(ApplicationTest, FailedEngineStartIsLoggedAndEndsWithAnError)
{
    // Nothing to load: a failed start must not read the data files.
    std::filesystem::remove_all(mFolder->path() / "data" / "config");
    Application& app = start("");
    mSpy->mFailInitiate = "Can't create the window";
    EXPECT_EQ(app.run(), 1);
    EXPECT_EQ(std::count(mSpy->mCalls.begin(), mSpy->mCalls.end(), "System_Start"), 0);
    EXPECT_EQ(mSpy->mCalls.back(), "Release");
    // The reason is the log's last line: a failed start is no success.
    const std::vector<std::string> lines = logLines();
    ASSERT_GE(lines.size(), 1u);
    EXPECT_TRUE(std::regex_match(lines.back(), std::regex(R"(^zarvo \[[0-9]+\] : Can't create the window$)")))
        << lines.back();
    for (const std::string& line : lines) {
        EXPECT_FALSE(std::regex_match(line, kLastLine)) << line;
    }
}

// "Start it where data/ lies" helps only a game started where none of its
// data is: a file there but damaged gets its own line alone.
TEST_F(ApplicationTest, WhereToStartIsAdvisedOnlyWhereNoDataLies)
{
    struct Case
    {
        const char* what;
        bool removeData;
        bool advised;
    };
    const Case cases[] = {{"a damaged strings.xml", false, false}, {"no data at all", true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.removeData)
            std::filesystem::remove_all(mFolder->path() / "data");
        else
            mFolder->writeText("data\\config\\strings.xml", "<root><string name=");
        Application& app = start("");
        bool ended = false;
        try {
            app.startUp();
        } catch (const gamefolder::FatalError&) {
            ended = true;
        }
        EXPECT_TRUE(ended);
        const std::vector<std::string> lines = logLines();
        ASSERT_FALSE(lines.empty());
        const bool advised = lines.back().find("start it where data/ or resources.pak lies") != std::string::npos;
        EXPECT_EQ(advised, c.advised) << lines.back();
        finish();
    }
}

// Once the item pictures are loaded, a pilot's record may name only items
// they picture (this folder's show none); the check goes with them at
// shutdown.
TEST_F(ApplicationTest, APilotsRecordMayNameOnlyItemsTheLoadedPicturesShow)
{
    mFolder->writeText("pilot-values.xml", R"(<root><item name="user" value="100"/><item name="goods-01" value="10"/></root>)");
    Application& app = start("");
    ASSERT_TRUE(app.startUp());
    Property::load("pilot-values.xml");
    const Profile pilot("pilot");
    EXPECT_FALSE(pilot.isPlausible()) << "its vulcan, engine and the rest have no picture here";
    finish();
    EXPECT_TRUE(pilot.isPlausible());
}

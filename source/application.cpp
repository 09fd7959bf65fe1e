#include "application.h"

#include "brief/itemdata.h"
#include "cursor.h"
#include "game.h"
#include "helper/inifiles.h"
#include "helper/packer.h"
#include "helper/profile.h"
#include "helper/property.h"
#include "helper/stream.h"
#include "helper/utilstext.h"
#include "levelworld.h"
#include "log.h"
#include "objectfactory.h"
#include "resourcemanager.h"
#include "state/fadeintransition.h"
#include "state/logostatepellor.h"
#include "state/stateroutes.h"

#include <hge.h>

#include <filesystem>
#include <utility>

// The entry point reports under the program's own name.
#define ENTRY_LOG(expr) ::zlog::write("zarvo", __LINE__, ZLOG_TEXT(expr))

namespace {

// Resource files every screen relies on, loaded for the whole run.
const char* const kGlobalResources[] = {
    "data\\config\\strings.xml",
    "data\\config\\items-resource.xml",
    "data\\config\\weapons-user.xml",
};

const std::string kStars(46, '*');

// The advice a fatal report gives on the terminal while it is in scope.
// Where to start the game is advice only for a folder that holds none of its
// data: a file there but damaged, or one missing from a data folder that is
// there, is not cured by starting elsewhere.
struct FatalAdvice {
    explicit FatalAdvice(const std::string& text)
    {
        std::error_code error;
        const bool dataHere = std::filesystem::exists("data", error) || std::filesystem::exists("resources.pak", error);
        zlog::setFatalAdvice(dataHere ? std::string() : text);
    }
    ~FatalAdvice() { zlog::setFatalAdvice(""); }
    FatalAdvice(const FatalAdvice&) = delete;
    FatalAdvice& operator=(const FatalAdvice&) = delete;
};

}  // namespace

Application* Application::sCurrent = nullptr;

Application::Application(std::string commandLine, HGE* engine)
    : mHge(engine ? engine : hgeCreate(HGE_VERSION))
    , mCommandLine(std::move(commandLine))
{
    sCurrent = this;
}

Application::~Application()
{
    if (sCurrent == this) {
        sCurrent = nullptr;
    }
}

bool Application::isEditorCommand(const std::string& commandLine)
{
    return commandLine == "editor";
}

std::string Application::joinArguments(int argc, const char* const* argv)
{
    std::string line;
    for (int i = 1; i < argc; ++i) {
        if (i > 1) {
            line += ' ';
        }
        line += argv[i];
    }
    return line;
}

int Application::run()
{
    const bool started = startUp();
    if (started) {
        loop();
    }
    shutDown();
    return started ? 0 : 1;
}

bool Application::startUp()
{
    zlog::writeRaw(kStars);
    zlog::writeRaw("************** ZARVO 0.9.36 ******************");
    zlog::writeRaw(kStars + "\n");

    // Its first construction reads options.ini and leaves it as the engine's
    // INI file, which the back-editor read below relies on.
    Game* game = Game::instance();
    game->mWidth = 1024.0f;
    game->mHeight = 768.0f;

    configureEngine();

    if (!mHge->System_Initiate()) {
        ENTRY_LOG(mHge->System_GetErrorMessage());
        return false;
    }
    mStarted = true;
    // The engine turns sound off when it finds no audio device.
    if (!mHge->System_GetState(HGE_USESOUND)) {
        ENTRY_LOG("Sound is off: no audio device; the game goes on silently");
    }
    Packer::instance()->setPackName("resources.pak");
    {
        // Data missing here most likely means the game was started in the
        // wrong folder.
        const FatalAdvice advice("The game reads its data from the folder it starts in (" +
                                 Utils::getCurrentDirectory() +
                                 "): start it where data/ or resources.pak lies, such as build/game or "
                                 "build/game-packed after a build.");
        loadGlobalResources();
        enterFirstState();
    }
    // After the first state's enter: the engine seeds from the clock.
    mHge->Random_Seed(0);
    return true;
}

void Application::configureEngine()
{
    const Game* game = Game::instance();
    mHge->System_SetState(HGE_FRAMEFUNC, &Application::frameFunc);
    mHge->System_SetState(HGE_FOCUSLOSTFUNC, &Application::focusLostFunc);
    mHge->System_SetState(HGE_FOCUSGAINFUNC, &Application::focusGainFunc);
    mHge->System_SetState(HGE_TITLE, "Zarvo");
    mHge->System_SetState(HGE_USESOUND, true);
    mHge->System_SetState(HGE_SHOWSPLASH, false);
    mHge->System_SetState(HGE_SCREENWIDTH, static_cast<int>(game->mWidth));
    mHge->System_SetState(HGE_SCREENHEIGHT, static_cast<int>(game->mHeight));
    mHge->System_SetState(HGE_FPS, 250);
    mHge->System_SetState(HGE_SCREENBPP, 32);
    mHge->System_SetState(HGE_HIDEMOUSE, true);

    mBackEditor = mHge->Ini_GetString("options", "back-editor", "");

    const std::string settings = Utils::getCurrentDirectory() + "settings.ini";
    IniFiles::use(mHge, settings);
    mHge->System_SetState(HGE_WINDOWED, !(mHge->Ini_GetInt("ZARVO", "fullscreen", 0) > 0));
}

void Application::loadGlobalResources()
{
    ResourceManager* resources = ResourceManager::instance();
    for (const char* file : kGlobalResources) {
        resources->load(file);
    }
    mResourcesLoaded = true;
    // From now on a pilot's record may name only items it can show.
    Profile::setShownItems(&ItemData::canShow);
    Property::load("data\\config\\property.xml");
    Cursor::instance()->init();
}

void Application::enterFirstState()
{
    Game* game = Game::instance();
    if (isEditorCommand(mCommandLine)) {
        game->changeState(new FadeInTransition(0.2f, 0.0f), nullptr, makeEditorState(mBackEditor));
    } else {
        game->changeState(new FadeInTransition(0.5f, 0.0f), nullptr, new LogoStatePellor());
    }
}

void Application::loop()
{
    mHge->System_Start();
}

void Application::shutDown()
{
    if (mShutDown) {
        return;
    }
    mShutDown = true;
    Game::destroy();
    // Only what was loaded: after a failed start the files may not even
    // exist, and reading them would end the program.
    if (mResourcesLoaded) {
        Profile::setShownItems(nullptr);
        for (const char* file : kGlobalResources) {
            ResourceManager::instance()->unload(file);
        }
    }
    delete Stream::instance();
    delete Packer::instance();
    LevelWorld::destroy();
    Cursor::destroy();
    ObjectFactory::destroy();
    ResourceManager::release();
    mHge->System_Shutdown();
    mHge->Release();
    // Only a run that started says so: after a failed start the reason
    // stays the log's last line.
    if (mStarted) {
        ENTRY_LOG("Everything is OK ;)");
    }
}

bool Application::frameFunc()
{
    HGE* hge = sCurrent->mHge;
    Game* game = Game::instance();
    hge->Gfx_BeginScene(0);
    hge->Gfx_Clear(0);
    game->logic();
    game->update(hge->Timer_GetDelta());
    game->render();
    hge->Gfx_EndScene();
    if (game->mToggleWindowed) {
        hge->System_SetState(HGE_WINDOWED, !hge->System_GetState(HGE_WINDOWED));
        game->mToggleWindowed = false;
    }
    return game->mQuit;
}

bool Application::focusLostFunc()
{
    sCurrent->mHge->Channel_PauseAll();
    Stream::instance()->pauseChannels();
    return false;
}

bool Application::focusGainFunc()
{
    sCurrent->mHge->Channel_ResumeAll();
    Stream::instance()->resumeChannels();
    return false;
}

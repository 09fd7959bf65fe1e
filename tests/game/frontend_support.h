#pragma once

// The front end's screens under test: a game folder holding a copy of the
// demo game data (built by the gamedata target), the global resources loaded
// as the program loads them, and frames run through the engine's loop with a
// frame function like the program's.

#include "gamefolder_fixture.h"
#include "gui_input.h"

#include "cursor.h"
#include "game.h"
#include "helper/property.h"
#include "helper/stream.h"
#include "levelworld.h"
#include "resourcemanager.h"

#include <hge.h>
#include <hgetest.h>

#include <filesystem>

#ifndef ZARVO_GAME_DIR
#error "game_tests needs ZARVO_GAME_DIR, the folder the gamedata target assembles (tests/programs.cmake)"
#endif

class FrontEndTest : public GameFolderTest
{
protected:
    static constexpr const char* kGlobal[] = {"data\\config\\strings.xml", "data\\config\\items-resource.xml",
                                              "data\\config\\weapons-user.xml"};

    void SetUp() override
    {
        GameFolderTest::SetUp();
        const std::filesystem::path data = std::filesystem::path(ZARVO_GAME_DIR) / "data";
        ASSERT_TRUE(std::filesystem::exists(data / "config" / "menu.xml")) << "build the gamedata target first";
        for (const char* part : {"config", "images", "particles", "sounds"})
            std::filesystem::copy(data / part, folder().path() / "data" / part,
                                  std::filesystem::copy_options::recursive |
                                      std::filesystem::copy_options::overwrite_existing);
        for (const char* file : kGlobal)
            ResourceManager::instance()->load(file);
        Property::load("data\\config\\property.xml");
        Cursor::instance()->init();
        LevelWorld::instance()->mStartLevel = 0;
        mHge->System_SetState(HGE_FRAMEFUNC, &FrontEndTest::frame);
        hgetest::setFrameTime(0.004f);
    }

    void TearDown() override
    {
        Game::destroy();
        delete Stream::instance();
        hgetest::setFrameLimit(-1);
        hgetest::setFrameTime(-1.0f);
        GameFolderTest::TearDown();
    }

    // Runs that many frames of 4 ms; the draw calls of the last one stay
    // readable.
    int runFrames(int frames)
    {
        mHge->Gfx_EndScene();
        hgetest::setFrameLimit(frames);
        const int before = hgetest::framesRun();
        mHge->System_Start();
        return hgetest::framesRun() - before;
    }

    void press(int key, int chr = 0) { hgetest::pushInput(guiinput::keyEvent(INPUT_KEYDOWN, key, chr)); }

    // Frames of 4 ms until the condition holds, at most the limit; false
    // when it never did.
    template <class F>
    bool runUntil(F condition, int limit)
    {
        for (int frame = 0; frame < limit; ++frame) {
            if (condition())
                return true;
            runFrames(1);
        }
        return condition();
    }

    // A click of the left button on the widget's middle, as the player
    // makes it.
    void click(const gcn::Widget* widget)
    {
        float x = 0.0f;
        float y = 0.0f;
        guiinput::centreOf(widget, x, y);
        clickAt(x, y, 2);
    }

    // The pointer moved to the point, the left button pressed and released
    // there, each followed by that many frames.
    void clickAt(float x, float y, int frames)
    {
        hgetest::pushInput(guiinput::mouseEvent(INPUT_MOUSEMOVE, x, y));
        runFrames(frames);
        hgetest::pushInput(guiinput::mouseEvent(INPUT_MBUTTONDOWN, x, y));
        runFrames(frames);
        hgetest::pushInput(guiinput::mouseEvent(INPUT_MBUTTONUP, x, y));
        runFrames(frames);
    }

    template <class T>
    T* top()
    {
        return dynamic_cast<T*>(Game::instance()->getTopState());
    }

private:
    static bool frame()
    {
        HGE* hge = hgeCreate(HGE_VERSION);
        Game* game = Game::instance();
        hge->Gfx_BeginScene(0);
        hge->Gfx_Clear(0);
        game->logic();
        game->update(hge->Timer_GetDelta());
        game->render();
        hge->Gfx_EndScene();
        hge->Release();
        return game->mQuit;
    }
};

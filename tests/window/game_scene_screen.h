#pragma once

// A test scene run through the Game in a real window from a copy of the demo
// game folder: the Game and the singletons it fills are gone after each test.

#include "screen_support.h"

#include "cursor.h"
#include "game.h"
#include "levelworld.h"
#include "resourcemanager.h"

#include <hge.h>
#include <hgetest.h>

#include <string>

namespace windowtest {

class GameSceneScreenTest : public GameFolderScreenTest
{
protected:
    explicit GameSceneScreenTest(const std::string& name) : GameFolderScreenTest(name) {}

    void TearDown() override
    {
        Game::destroy();
        LevelWorld::destroy();
        Cursor::destroy();
        ResourceManager::release();
        hgetest::setFrameLimit(-1);
        hgetest::setFrameTime(-1.0f);
        GameFolderScreenTest::TearDown();
    }

    // The Game's logic and update passes for that many frames, each frame
    // drawn; the last one is saved at the path.
    static bool runGame(WindowEngine& engine, int frames, const std::string& path)
    {
        return engine.run(
            frames, [](HGE*) { Game::instance()->render(); }, path,
            [](HGE* hge) {
                Game::instance()->logic();
                Game::instance()->update(hge->Timer_GetDelta());
            });
    }
};

}  // namespace windowtest

#pragma once

// The test scene run through the Game on the headless engine from a copy
// of the demo game folder, one frame at a time, with the draw calls of the
// last frame readable. Fixtures stage the scene in stage(), or in their own
// SetUp after this one's (returning when it failed).

#include "game_frame.h"
#include "demo_data_copy.h"
#include "gamefolder_fixture.h"

#include "game.h"
#include "helper/explosioncreator.h"
#include "helper/property.h"
#include "helper/stream.h"
#include "hge/hgesprite.h"
#include "resourcemanager.h"
#include "scene/testscene.h"

#include <filesystem>

#ifndef ZARVO_GAME_DIR
#error "game_tests needs ZARVO_GAME_DIR, the folder the gamedata target assembles (tests/programs.cmake)"
#endif

class DemoSceneTest : public GameFolderTest
{
protected:
    // The seed of the engine's random numbers the scene starts with.
    explicit DemoSceneTest(int seed = 7) : mSeed(seed) {}

    void SetUp() override
    {
        GameFolderTest::SetUp();
        const std::filesystem::path data = std::filesystem::path(ZARVO_GAME_DIR) / "data";
        ASSERT_TRUE(std::filesystem::exists(data / "config" / "levels" / "level-01-resource.xml"))
            << "build the gamedata target first";
        copyDemoData(folder(), data, {"config", "images", "particles", "sounds"});
        ExplosionCreator::forget();
        ResourceManager::instance()->load("data\\config\\weapons-user.xml");
        Property::load("data\\config\\property.xml");
        Stream::instance()->load("data\\config\\stream-level.xml");
        mHge->System_SetState(HGE_FRAMEFUNC, &DemoSceneTest::frame);
        hgetest::setFrameTime(0.004f);
        mHge->Random_Seed(mSeed);
        mScene = new TestScene();
    }

    void TearDown() override
    {
        Game::destroy();
        ResourceManager::instance()->unload("data\\config\\weapons-user.xml");
        delete Stream::instance();
        hgetest::setFrameLimit(-1);
        hgetest::setFrameTime(-1.0f);
        GameFolderTest::TearDown();
    }

    // Hands the staged scene to the Game.
    void start() { Game::instance()->changeState(nullptr, nullptr, mScene); }

    static bool frame() { return gameframe::play(); }

    // One frame; its draw calls stay readable.
    void runFrame()
    {
        mHge->Gfx_EndScene();
        hgetest::setFrameLimit(1);
        mHge->System_Start();
    }

    // Quads of the last frame drawn with the texture.
    static int quadsWith(HTEXTURE texture)
    {
        int count = 0;
        for (const hgetest::DrawCall& call : calls())
            count += call.tex == texture ? 1 : 0;
        return count;
    }

    static HTEXTURE sprite(const char* name) { return ResourceManager::instance()->getSprite(name)->GetTexture(); }

    TestScene* mScene = nullptr;

private:
    int mSeed;
};

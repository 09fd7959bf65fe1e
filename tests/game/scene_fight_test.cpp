// The scripted fight of the test scene, run through the Game on the
// headless engine from the demo game folder: what each frame draws.
#include "gamefolder_fixture.h"

#include "cursor.h"
#include "enemy/abstractenemy.h"
#include "game.h"
#include "hge/hgeanim.h"
#include "hge/hgesprite.h"
#include "helper/explosioncreator.h"
#include "helper/property.h"
#include "helper/stream.h"
#include "levelworld.h"
#include "resourcemanager.h"
#include "standin/testfight.h"
#include "standin/testscene.h"

#include <filesystem>
#include <map>
#include <string>

#ifndef ZARVO_GAME_DIR
#error "game_tests needs ZARVO_GAME_DIR, the folder the gamedata target assembles (tests/programs.cmake)"
#endif

namespace {

class SceneFightTest : public GameFolderTest
{
protected:
    void SetUp() override
    {
        GameFolderTest::SetUp();
        const std::filesystem::path data = std::filesystem::path(ZARVO_GAME_DIR) / "data";
        ASSERT_TRUE(std::filesystem::exists(data / "config" / "levels" / "level-01-resource.xml"))
            << "build the gamedata target first";
        for (const char* part : {"config", "images", "particles", "sounds"}) {
            std::filesystem::copy(data / part, folder().path() / "data" / part,
                                  std::filesystem::copy_options::recursive |
                                      std::filesystem::copy_options::overwrite_existing);
        }
        ExplosionCreator::forget();
        ResourceManager::instance()->load("data\\config\\weapons-user.xml");
        Property::load("data\\config\\property.xml");
        Stream::instance()->load("data\\config\\stream-level.xml");
        mHge->System_SetState(HGE_FRAMEFUNC, &SceneFightTest::frame);
        hgetest::setFrameTime(TestFight::kFrameTime);
        mHge->Random_Seed(7);
        mScene = new TestScene();
        TestFight::stage(*mScene);
        Game::instance()->changeState(nullptr, nullptr, mScene);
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

    static bool frame()
    {
        HGE* hge = hgeCreate(HGE_VERSION);
        Game* game = Game::instance();
        hge->Gfx_BeginScene(0);
        game->logic();
        game->update(hge->Timer_GetDelta());
        game->render();
        hge->Gfx_EndScene();
        hge->Release();
        return false;
    }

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
        for (const hgetest::DrawCall& call : calls()) {
            count += call.tex == texture ? 1 : 0;
        }
        return count;
    }

    // A quad of the texture drawn red (green and blue well below red).
    static bool redQuadWith(HTEXTURE texture)
    {
        for (const hgetest::DrawCall& call : calls()) {
            const DWORD colour = call.v[0].col;
            if (call.tex == texture && GETR(colour) == 255 && GETG(colour) < 128 && GETB(colour) < 128) {
                return true;
            }
        }
        return false;
    }

    static HTEXTURE sprite(const char* name) { return ResourceManager::instance()->getSprite(name)->GetTexture(); }
    static HTEXTURE animation(const char* name)
    {
        return ResourceManager::instance()->getAnimation(name)->GetTexture();
    }

    TestScene* mScene = nullptr;
};

TEST_F(SceneFightTest, ShellBreaksPartsFlashAndExplodeOneByOneAndTheDartDies)
{
    // The first frame a thing is seen.
    std::map<std::string, int> seen;
    auto see = [&](const std::string& what, bool now, int at) {
        if (now && seen.find(what) == seen.end()) {
            seen[what] = at;
        }
    };
    const HTEXTURE dart = sprite("enemy-dart");
    const HTEXTURE wing = sprite("cruiser-wing-left");
    const HTEXTURE gun = sprite("cruiser-gun");
    const HTEXTURE hull = sprite("cruiser-hull");
    int dartGone = -1;
    int cruiserGone = -1;
    for (int at = 1; at <= TestFight::kEndFrame; ++at) {
        runFrame();
        ASSERT_EQ(mScene->mFrame, at);
        const bool dartAlive = std::any_of(mScene->mEnemies.begin(), mScene->mEnemies.end(),
                                           [](const auto& enemy) { return enemy->mName == "dart"; });
        const bool cruiserAlive = std::any_of(mScene->mEnemies.begin(), mScene->mEnemies.end(),
                                              [](const auto& enemy) { return enemy->mName == "cruiser"; });
        if (!dartAlive && dartGone < 0) {
            dartGone = at;
        }
        if (!cruiserAlive && cruiserGone < 0) {
            cruiserGone = at;
        }
        see("ring flash", quadsWith(sprite("shield-weapon")) > 0, at);
        see("shell break", quadsWith(animation("shield-off")) > 0, at);
        see("red gun", redQuadWith(gun), at);
        see("red wing", redQuadWith(wing), at);
        see("smoke", quadsWith(sprite("smoke-explosion")) > 0, at);
        see("small shock wave", quadsWith(sprite("blast-wave-04")) > 0, at);
        see("big shock wave", quadsWith(sprite("blast-wave-05")) > 0, at);
        see("blast animation", quadsWith(animation("blast-01")) > 0, at);
        see("particles", quadsWith(sprite("explosion-glow")) + quadsWith(sprite("explosion-spark")) > 0, at);
        see("dart shards", !dartAlive && quadsWith(dart) > 0, at);
        see("hull shards and strips", !cruiserAlive && quadsWith(hull) > 0, at);
        see("fire", quadsWith(animation("fire-flame")) > 0, at);
        if (at == TestFight::kWingsFrame) {
            ASSERT_TRUE(cruiserAlive);
            EXPECT_FALSE(mScene->mEnemies.front()->mShell) << "the shell is down";
        }
    }
    for (const char* what : {"ring flash", "shell break", "red gun", "red wing", "smoke", "small shock wave",
                             "big shock wave", "blast animation", "particles", "dart shards",
                             "hull shards and strips", "fire"}) {
        EXPECT_NE(seen.find(what), seen.end()) << what << " never drawn";
    }
    // In the order of the script.
    EXPECT_LT(seen["ring flash"], seen["shell break"]);
    EXPECT_LT(seen["shell break"], seen["red gun"]);
    EXPECT_LT(seen["red gun"], seen["red wing"]);
    EXPECT_GT(dartGone, 0);
    EXPECT_LT(dartGone, TestFight::kWingsFrame);
    EXPECT_GT(cruiserGone, TestFight::kWingsFrame);
    EXPECT_EQ(seen["fire"], 1);
    // The dart dies into its explosion and asks for a bonus; the cruiser
    // explodes part by part and asks for none (drop code 0).
    EXPECT_EQ(mScene->mBonusCreator.mRequests, 1);
    EXPECT_TRUE(mScene->mEnemies.empty());
    EXPECT_EQ(LevelWorld::instance()->mEnemies, &mScene->mEnemies);
}

}  // namespace

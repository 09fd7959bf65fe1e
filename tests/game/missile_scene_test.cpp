// Every missile launched and every enemy-shot type fired by stationary
// enemies in the test scene, run through the Game on the headless engine
// from the demo game folder: what the frames draw, and the black hole
// pulling the enemies and their shots in.
#include "gamefolder_fixture.h"
#include "missile_scene.h"

#include "game.h"
#include "hge/hgeanim.h"
#include "hge/hgesprite.h"
#include "helper/explosioncreator.h"
#include "helper/property.h"
#include "helper/stream.h"
#include "levelworld.h"
#include "resourcemanager.h"
#include "weapon/blackhole.h"

#include <filesystem>
#include <map>
#include <set>

#ifndef ZARVO_GAME_DIR
#error "game_tests needs ZARVO_GAME_DIR, the folder the gamedata target assembles (tests/programs.cmake)"
#endif

namespace {

// Runs the real Game through the engine's loop. The engine calls the static frame, which collects
// textures through the static pointers, while the scene's script calls watch, which samples the
// scene at two fixed passes. run starts the loop and copies the results into members for the test
// to check.
class MissileSceneTest : public GameFolderTest
{
protected:
    void SetUp() override
    {
        GameFolderTest::SetUp();
        const std::filesystem::path data = std::filesystem::path(ZARVO_GAME_DIR) / "data";
        // A failed ASSERT leaves SetUp here, before any copying starts.
        ASSERT_TRUE(std::filesystem::exists(data / "config" / "weapons-enemy.xml")) << "build the gamedata target first";
        for (const char* part : {"config", "images", "particles", "sounds"}) {
            // Without overwrite_existing, a file already present at the same path in the test
            // folder would make the copy fail.
            std::filesystem::copy(data / part, folder().path() / "data" / part,
                                  std::filesystem::copy_options::recursive |
                                      std::filesystem::copy_options::overwrite_existing);
        }
        ExplosionCreator::forget();
        ResourceManager::instance()->load("data\\config\\weapons-user.xml");
        Property::load("data\\config\\property.xml");
        Stream::instance()->load("data\\config\\stream-level.xml");
        // The engine takes a plain function pointer, so frame has to be static and cannot reach
        // the fixture's members.
        mHge->System_SetState(HGE_FRAMEFUNC, &MissileSceneTest::frame);
        hgetest::setFrameTime(missilescene::kFrameTime);
        // A fixed seed makes the random numbers repeat from run to run.
        mHge->Random_Seed(3);
        std::string error;
        // Holds the pointer at kShipX and kShipY from the start. The text repeats those numbers,
        // so they must change together.
        ASSERT_TRUE(hgetest::loadInputScript("0 move 480 650\n", error)) << error;
        mScene = new TestScene();
        mScene->loadResources("data\\config\\levels\\level-01-resource.xml");
        mScene->loadResources("data\\config\\weapons-enemy.xml");
        // Comes after both resource lists, because the shooters ask for their sprite and weapons
        // by name.
        missilescene::addShooters(*mScene);
        // Launches come before watching, so a sample includes anything launched in the same pass.
        // The lambda captures this, so the fixture must outlive the scene's last pass.
        mScene->mScript = [this](TestScene& scene) {
            missilescene::script(scene);
            watch(scene);
        };
        Game::instance()->changeState(nullptr, nullptr, mScene);
    }

    void TearDown() override
    {
        // The game goes first, while the resources and the stream it uses still exist.
        Game::destroy();
        ResourceManager::instance()->unload("data\\config\\weapons-user.xml");
        delete Stream::instance();
        // The limit and the frame time are not held by the fixture, so they would otherwise carry
        // over into later tests.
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
        // The calls are read after render and before the scene ends, so they are this frame's.
        // Sprites that share a texture cannot be told apart here.
        for (const hgetest::DrawCall& call : hgetest::drawCalls()) {
            sSeen->insert(call.tex);
            if (call.tex == sHoleTexture)
                *sWidest = std::max(*sWidest, call.v[1].x - call.v[0].x);
        }
        hge->Gfx_EndScene();
        hge->Release();
        // Returning true would stop the engine's loop. The frame limit set in run ends it instead.
        return false;
    }

    // What the scene holds at the pinned frames.
    void watch(TestScene& scene)
    {
        if (scene.mFrame == missilescene::kPullFrame) {
            // The word "none" makes a missing hole fail the phase check, without reading the front
            // of an empty list.
            mHolePhase = scene.mBlackHoles.empty()
                             ? "none"
                             : std::string(static_cast<BlackHole*>(scene.mBlackHoles.front())->getPhase());
            for (const auto& enemy : scene.mEnemies) {
                if (!enemy->findBehaviour("wayblackhole"))
                    ++mFree;
            }
            mShotsAtPull = scene.mEnemyShots.size();
        }
        if (scene.mFrame == missilescene::kEndFrame) {
            mEnemiesAtEnd = scene.mEnemies.size();
            mHolesAtEnd = scene.mBlackHoles.size();
        }
    }

    void run()
    {
        std::set<HTEXTURE> seen;
        float widest = 0.0f;
        // These point at locals of run, so frame may be called only while run is active.
        sSeen = &seen;
        sWidest = &widest;
        sHoleTexture = ResourceManager::instance()->getAnimation("black-hole")->GetTexture();
        // frame opens a scene of its own, so the one already open is closed first and opened again
        // after the loop.
        mHge->Gfx_EndScene();
        // 1750 frames of 0.004 s cover 7 seconds of play. System_Start returns once the limit is
        // reached.
        hgetest::setFrameLimit(missilescene::kEndFrame);
        mHge->System_Start();
        mHge->Gfx_BeginScene();
        mSeen = seen;
        mWidestHole = widest;
    }

    bool drawn(HTEXTURE texture) const { return mSeen.count(texture) > 0; }
    static HTEXTURE sprite(const char* name) { return ResourceManager::instance()->getSprite(name)->GetTexture(); }
    static HTEXTURE animation(const char* name)
    {
        return ResourceManager::instance()->getAnimation(name)->GetTexture();
    }

    static std::set<HTEXTURE>* sSeen;
    static float* sWidest;
    static HTEXTURE sHoleTexture;

    TestScene* mScene = nullptr;
    std::set<HTEXTURE> mSeen;
    float mWidestHole = 0.0f;
    std::string mHolePhase;
    int mFree = 0;
    std::size_t mShotsAtPull = 0;
    // Starts at 99 so that a run which never reaches the end frame fails the checks for zero.
    std::size_t mEnemiesAtEnd = 99;
    std::size_t mHolesAtEnd = 99;
};

std::set<HTEXTURE>* MissileSceneTest::sSeen = nullptr;
float* MissileSceneTest::sWidest = nullptr;
HTEXTURE MissileSceneTest::sHoleTexture = 0;

}  // namespace

TEST_F(MissileSceneTest, EveryMissileAndEveryEnemyShotIsDrawnAndTheHolePullsThemIn)
{
    run();
    // The enemy shots: sprites, the shade trail, the gear, the missiles'
    // animations, the particle balls and trails, the boss emitter's orbs,
    // and the mine a teleporting shot left.
    for (const char* name : {"shot-red", "shot-green", "shot-violet", "shot-violet-shade", "gear-wheel-weapon",
                             "shot-blue-original", "shot-particle-dot"})
        EXPECT_TRUE(drawn(sprite(name))) << name;
    for (const char* name : {"enemy-homing", "enemy-rocket", "mine-round"})
        EXPECT_TRUE(drawn(animation(name))) << name;
    // The missiles, the fragments of the fragmentary one, the nuclear ring,
    // the black hole.
    for (const char* name : {"weapon-simple-01", "weapon-homing-01", "weapon-fragmentary-01", "weapon-homing-02",
                             "black-hole"})
        EXPECT_TRUE(drawn(animation(name))) << name;
    EXPECT_TRUE(drawn(sprite("blast-wave-04")));
    EXPECT_TRUE(drawn(sprite("missile-particle"))) << "the missiles' trails";

    // Open at full size it pulls every shooter in; then it closes and goes,
    // and with it the enemies.
    EXPECT_EQ(mHolePhase, "performance");
    EXPECT_EQ(mFree, 0) << "enemies not on their way into the hole";
    // 256 * 2.2 is 563.2 pixels. The width compared is the widest of all frames, not the one at
    // the pull frame.
    EXPECT_GT(mWidestHole, 256.0f * 2.2f);
    EXPECT_EQ(mEnemiesAtEnd, 0u);
    EXPECT_EQ(mHolesAtEnd, 0u);
}

// The scripted fight of the test scene, run through the Game on the
// headless engine from the demo game folder: what each frame draws.
#include "demo_scene_support.h"

#include "cursor.h"
#include "enemy/abstractenemy.h"
#include "hge/hgeanim.h"
#include "levelworld.h"
#include "scene/testfight.h"

#include <map>
#include <string>

namespace {

// Plays the staged fight one frame at a time and notes the frame in which each effect's picture is
// first drawn, then checks those first frames against the order of the script. Staging comes
// before start(), and the frames are counted from 1 to the script's end. The helpers read the draw
// calls of the last frame, so they have to be asked after one runFrame() and before the next.
class SceneFightTest : public DemoSceneTest
{
protected:
    void SetUp() override
    {
        DemoSceneTest::SetUp();
        // A fatal failure in the base set-up only returns from that function, so without this
        // check the staging would run on a half-made scene.
        if (HasFatalFailure())
            return;
        // The test compares frame numbers of the script, so the engine has to step by the script's
        // own frame time.
        hgetest::setFrameTime(TestFight::kFrameTime);
        TestFight::stage(*mScene);
        start();
    }

    // A quad of the texture drawn red (green and blue well below red).
    static bool redQuadWith(HTEXTURE texture)
    {
        for (const hgetest::DrawCall& call : calls()) {
            const DWORD colour = call.v[0].col;
            // The first corner stands for the whole quad. An untinted white one (255, 255, 255)
            // fails on green and blue; (255, 100, 100) passes.
            if (call.tex == texture && GETR(colour) == 255 && GETG(colour) < 128 && GETB(colour) < 128) {
                return true;
            }
        }
        return false;
    }

    static HTEXTURE animation(const char* name)
    {
        return ResourceManager::instance()->getAnimation(name)->GetTexture();
    }
};

TEST_F(SceneFightTest, ShellBreaksPartsFlashAndExplodeOneByOneAndTheDartDies)
{
    // The first frame a thing is seen.
    std::map<std::string, int> seen;
    auto see = [&](const std::string& what, bool now, int at) {
        // Looked up with find, because operator[] would add the name at once. Later sightings
        // leave the first frame number as it is.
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
        // A living dart is drawn with the same texture, so its quads count as shards only once it
        // has left the enemy list.
        see("dart shards", !dartAlive && quadsWith(dart) > 0, at);
        see("hull shards and strips", !cruiserAlive && quadsWith(hull) > 0, at);
        see("fire", quadsWith(animation("fire-flame")) > 0, at);
        if (at == TestFight::kWingsFrame) {
            ASSERT_TRUE(cruiserAlive);
            // The assert above guarantees a non-empty list, which front() needs.
            EXPECT_FALSE(mScene->mEnemies.front()->mShell) << "the shell is down";
        }
    }
    for (const char* what : {"ring flash", "shell break", "red gun", "red wing", "smoke", "small shock wave",
                             "big shock wave", "blast animation", "particles", "dart shards",
                             "hull shards and strips", "fire"}) {
        // Has to run before the comparisons below: there operator[] gives a name never seen the
        // frame 0, which would pass as earlier than anything.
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
    // Compares addresses: the level world has to point at the scene's own list, not at a copy.
    EXPECT_EQ(LevelWorld::instance()->mEnemies, &mScene->mEnemies);
}

}  // namespace

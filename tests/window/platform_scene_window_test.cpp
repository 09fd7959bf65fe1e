// The installation scene in a real window: after 4 s of scrolling the
// screenshot shows the demo installations in their places, the turrets'
// shots, and the first platform's burning wreck where its bunker stood.
#include "test_scene_screen.h"

#include "platform/abstractplatform.h"
#include "scene/platformshow.h"
#include "weapon/abstractweapon.h"

#include <iterator>
#include <memory>

using namespace windowtest;

namespace {

class PlatformSceneWindowTest : public TestSceneScreenTest
{
protected:
    PlatformSceneWindowTest() : TestSceneScreenTest("platform-scene") {}
};

// Wreck and flame colours are warm, the bunkers and turrets cold.
bool isWarm(const std::array<int, 3>& rgb)
{
    return rgb[0] > rgb[2] + 10;
}

TEST_F(PlatformSceneWindowTest, InstallationsAShotAndABurningWreckStandWhereTheSceneHasThem)
{
    seedNextEngine(5);
    WindowEngine engine(1024, 768);
    unseed();
    ASSERT_TRUE(engine.open()) << engine.error();
    loadSceneData(engine, 5);
    {
        auto scene = std::make_unique<TestScene>();
        PlatformShow::stage(*scene);
        scene->enter();
        const int frames = 1000;  // 4 s
        Picture picture;
        ASSERT_TRUE(runScene(engine, *scene, frames, PlatformShow::kFrameTime, "platforms.png", "platform-scene.png", picture));

        // Every visible installation's deck is drawn over its whole area.
        for (AbstractPlatform* platform : scene->mPlatforms) {
            if (platform->mName == "trigger")
                continue;
            const int x = static_cast<int>(platform->mX);
            const int y = static_cast<int>(platform->mY);
            const int w = static_cast<int>(platform->mWidth);
            const int h = static_cast<int>(platform->mHeight);
            const int drawn = count(picture, x + 4, y + 4, x + w - 4, y + h - 4,
                                    [](const std::array<int, 3>& rgb) { return !isBackground(rgb); });
            EXPECT_GT(drawn, (w - 8) * (h - 8) * 9 / 10) << platform->mName << " at " << x << ", " << y;
        }

        // The turrets fire: shots on the screen show there.
        int shotsSeen = 0;
        for (AbstractWeapon* shot : scene->mEnemyShots) {
            const int x = static_cast<int>(shot->mX);
            const int y = static_cast<int>(shot->mY);
            if (x < 460 || x > 1010 || y < 480 || y > 760)
                continue;  // over the installations, or off the screen
            shotsSeen += count(picture, x - 4, y - 4, x + 4, y + 4,
                               [](const std::array<int, 3>& rgb) { return !isBackground(rgb); }) > 4;
        }
        EXPECT_GT(shotsSeen, 0);

        // Where the first platform's bunker stood, a warm wreck burns; the
        // second platform's bunker is still cold.
        const AbstractPlatform* broken = scene->mPlatforms.front();
        const AbstractPlatform* whole = *std::next(scene->mPlatforms.begin(), 4);
        const int bx = static_cast<int>(broken->mX) + 48;
        const int by = static_cast<int>(broken->mY) + 32;
        const int wx = static_cast<int>(whole->mX) + 48;
        const int wy = static_cast<int>(whole->mY) + 32;
        EXPECT_GT(count(picture, bx, by, bx + 96, by + 64, isWarm), 1800);
        EXPECT_LT(count(picture, wx, wy, wx + 96, wy + 64, isWarm), 500);
        EXPECT_GT(count(picture, bx, by, bx + 96, by + 64, isFlame), 30);
        scene->leave();
    }
    releaseSceneData();
}

}  // namespace

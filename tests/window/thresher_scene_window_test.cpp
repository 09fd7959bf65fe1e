// The threshers in a real window, throwing: stones flying across the gap
// between the plain thresher and the mirrored one.
#include "test_scene_screen.h"

#include "cursor.h"
#include "enemy/platformplacement.h"
#include "enemy/stone.h"
#include "helper/platformcreator.h"
#include "platform/thresher.h"

#include <memory>
#include <string>

using namespace windowtest;

namespace {

class ThresherSceneWindowTest : public TestSceneScreenTest
{
protected:
    ThresherSceneWindowTest() : TestSceneScreenTest("thresher-scene") {}

    static Thresher* placeThresher(TestScene& scene, const char* file, float x, float y)
    {
        return dynamic_cast<Thresher*>(place(scene, file, x, y));
    }
};

TEST_F(ThresherSceneWindowTest, StonesFlyBetweenTheTwoThreshers)
{
    seedNextEngine(7);
    WindowEngine engine(1024, 768);
    unseed();
    ASSERT_TRUE(engine.open()) << engine.error();
    loadSceneData(engine, 7);
    {
        auto scene = std::make_unique<TestScene>();
        scene->loadResources("data\\config\\levels\\level-04-resource.xml");
        scene->loadResources("data\\config\\weapons-enemy.xml");
        scene->enter();
        // The ship's mouse far from the rotors.
        Cursor::instance()->mX = 437.0f;
        Cursor::instance()->mY = 650.0f;
        Thresher* left = placeThresher(*scene, "thresher.xml", 40.0f, 40.0f);
        Thresher* right = placeThresher(*scene, "thresher-right.xml", 600.0f, 40.0f);
        ASSERT_TRUE(left && right);

        Picture picture;
        ASSERT_TRUE(runScene(engine, *scene, 375, 0.004f, "threshers.png", "thresher-scene.png", picture));

        // 1.5 s in: both rotors turn, debris flies from both fires.
        ASSERT_NE(left->getRotor(), nullptr);
        ASSERT_NE(right->getRotor(), nullptr);
        EXPECT_GT(left->getDebris().size(), 4u);
        EXPECT_GT(right->getDebris().size(), 4u);

        // Between the decks (x 460 to 600) the stones of both streams cross,
        // each one drawn where it flies.
        int stonesBetween = 0;
        int stonePixels = 0;
        for (const auto& enemy : scene->mEnemies) {
            if (!dynamic_cast<Stone*>(enemy.get()))
                continue;
            const int x = static_cast<int>(enemy->mX);
            const int y = static_cast<int>(enemy->mY);
            if (x < 470 || x > 590 || y < 8 || y > 760)
                continue;
            ++stonesBetween;
            const int shown = count(picture, x - 4, y - 4, x + 4, y + 4,
                                    [](const std::array<int, 3>& rgb) { return !isBackground(rgb); });
            EXPECT_GT(shown, 12) << "stone at " << x << ", " << y;
            stonePixels += shown;
        }
        EXPECT_GE(stonesBetween, 2);
        EXPECT_GT(stonePixels, 0);
        scene->leave();
    }
    releaseSceneData();
}

}  // namespace

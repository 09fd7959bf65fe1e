// The bosses of missions 10 and 11 in a real window: the light black
// interceptor with its lamps lit and its sphere grown between the lower
// wings, and the rocket ship flying a leg on its turned-out side engines.
#include "test_scene_screen.h"

#include "enemy/enemydescription.h"
#include "enemy/interceptorblacklight.h"
#include "enemy/part/abstractpart.h"
#include "enemy/rocketship.h"
#include "entity/entity.h"
#include "helper/enemycreator.h"

#include <memory>

using namespace windowtest;

namespace {

class BossesSceneWindowTest : public TestSceneScreenTest
{
protected:
    BossesSceneWindowTest() : TestSceneScreenTest("bosses-scene") {}
};

EnemyDescription wave(const char* name, float speed, const char* curve)
{
    EnemyDescription description;
    description.mName = name;
    description.mHealth = 10;
    description.mSpeed = speed;
    description.mInterval = 1.0f;
    description.mCurve = curve;
    return description;
}

// The lamps' yellow to red, the sphere's violet, the flames' orange.
bool isLamp(const std::array<int, 3>& rgb)
{
    return rgb[0] > 200 && rgb[2] < 150;
}
bool isSphere(const std::array<int, 3>& rgb)
{
    return rgb[2] > 200 && rgb[0] > 140;
}

TEST_F(BossesSceneWindowTest, TheLightInterceptorsLampsAndSphereAndTheRocketShipInFlight)
{
    seedNextEngine(5);
    WindowEngine engine(1024, 768);
    unseed();
    ASSERT_TRUE(engine.open()) << engine.error();
    loadSceneData(engine, 5);
    {
        auto scene = std::make_unique<TestScene>();
        scene->loadResources("data\\config\\levels\\level-10-resource.xml");
        scene->loadResources("data\\config\\weapons-enemy.xml");
        EnemyDescription description = wave("interceptor-black-light.xml", 120, "10\\ibl-patrol");
        auto light =
            std::dynamic_pointer_cast<InterceptorBlackLight>(EnemyCreator::createEnemies(description).front());
        ASSERT_NE(light, nullptr);
        // Held in the middle of the screen: the flap, the lamps and the
        // sphere go on as in flight.
        light->clearBehaviours();
        light->setPosition(512.0f, 300.0f);
        scene->addEnemy(light);
        scene->enter();
        // 5.4 s: the flap is over, the lamps lit row by row, the sphere grown.
        Picture picture;
        ASSERT_TRUE(runScene(engine, *scene, 1350, 0.004f, "bosses-light.png", "bosses-light.png", picture));
        ASSERT_TRUE(light->piece("sphere")->mVisible);
        const int left = static_cast<int>(light->originX());
        const int top = static_cast<int>(light->originY());
        EXPECT_GT(count(picture, left + 129, top + 142, left + 149, top + 162, isSphere), 60);
        // The two lamps of each lower wing that are fully up; the third is
        // still fading in.
        EXPECT_GT(count(picture, left + 104, top + 125, left + 116, top + 137, isLamp), 40);
        EXPECT_GT(count(picture, left + 69, top + 125, left + 81, top + 137, isLamp), 40);
        EXPECT_GT(count(picture, left + 174, top + 125, left + 186, top + 137, isLamp), 40);
        EXPECT_GT(count(picture, left + 209, top + 125, left + 221, top + 137, isLamp), 40);
        EXPECT_TRUE(light->piece("light-down-left3")->mVisible);
        EXPECT_TRUE(light->piece("light-down-right3")->mVisible);
        scene->leave();
    }
    {
        auto scene = std::make_unique<TestScene>();
        scene->loadResources("data\\config\\levels\\level-11-resource.xml");
        scene->loadResources("data\\config\\weapons-enemy.xml");
        auto ship = std::make_shared<RocketShip>();
        ship->init(wave("rocket-ship", 40, ""));
        ship->removeAllModifiers();
        ship->setPosition(600.0f, 320.0f);
        for (const char* engine : {"rocket-engine-right", "rocket-engine-left"})
            ship->findPart(engine)->mAngle = 90.0f;
        ship->onAction("finish-rot-engine-right");
        ship->onAction("finish-rot-engine-left");
        scene->addEnemy(ship);
        scene->enter();
        // 0.6 s into the leg to the left: both flames burn, turned out to
        // the right of their engines.
        Picture picture;
        ASSERT_TRUE(runScene(engine, *scene, 150, 0.004f, "bosses-rocket-ship.png", "bosses-rocket-ship.png",
                             picture));
        EXPECT_LT(ship->mX, 600.0f);
        const int left = static_cast<int>(ship->originX());
        const int top = static_cast<int>(ship->originY());
        EXPECT_GT(count(picture, left + 351 + 50, top + 116, left + 351 + 90, top + 136, isLamp), 60);
        EXPECT_GT(count(picture, left + 30 + 50, top + 117, left + 30 + 90, top + 137, isLamp), 60);
        scene->leave();
    }
    releaseSceneData();
}

}  // namespace

// Test scaffolding: the scripted cruiser fight.

#include "scene/testfight.h"

#include "enemy/behaviour/ellipseway.h"
#include "enemy/compositeenemy.h"
#include "enemy/enemy.h"
#include "enemy/fire.h"
#include "helper/enemycreator.h"
#include "hge/hgeanim.h"
#include "hge/hgeparticle.h"
#include "resourcemanager.h"
#include "scene/testscene.h"
#include "scene/testshot.h"

#include <array>
#include <memory>

namespace {

// The cruiser's box: 260 x 130 around its position, wide enough for the
// wings, so that the box test lets shots through to every part.
constexpr float kCruiserX = 512.0f;
constexpr float kCruiserY = 220.0f;
using TestFight::kCruiserHeight;
using TestFight::kCruiserWidth;
constexpr float kOriginX = kCruiserX - kCruiserWidth / 2.0f;
constexpr float kOriginY = kCruiserY - kCruiserHeight / 2.0f;
constexpr float kDartX = 190.0f;
constexpr float kDartY = 300.0f;

}  // namespace

std::shared_ptr<CompositeEnemy> TestFight::makeCruiser(float x, float y)
{
    auto cruiser = std::make_shared<CompositeEnemy>();
    cruiser->mName = "cruiser";
    cruiser->setPosition(x, y);
    cruiser->mHealth = cruiser->mMaxHealth = 60.0f;

    EnemyCreator::loadParts(cruiser.get(), "cruiser.xml");
    // Wider than the hull that gives it its size: the box test must let
    // shots through to the wings too.
    cruiser->mWidth = kCruiserWidth;
    cruiser->mHeight = kCruiserHeight;
    cruiser->addBehaviour(std::make_unique<EllipseWay>(cruiser.get(), 6.0f, 3.0f));
    return cruiser;
}

namespace {

std::shared_ptr<Enemy> makeDart()
{
    auto dart = std::make_shared<Enemy>();
    dart->mName = "dart";
    dart->setSprite("enemy-dart");
    dart->setPosition(kDartX, kDartY);
    dart->setAngle(90.0f);
    dart->mHealth = dart->mMaxHealth = 30.0f;
    dart->mExplosionName = "enemy-explosion-small";
    dart->setWeapons("dart-cannon");
    dart->mMayShoot = true;
    return dart;
}

std::unique_ptr<Fire> makeFire()
{
    auto fire = std::make_unique<Fire>();
    fire->mX = 820.0f;
    fire->mY = 600.0f;
    ResourceManager* resources = ResourceManager::instance();
    fire->mFlame.mAnimation.reset(resources->getAnimation("fire-flame", true));
    fire->mFlame.mAnimation->SetHotSpot(32.0f, 48.0f);
    fire->mFlame.mAnimation->SetMode(HGEANIM_LOOP);
    fire->mFlame.mDuration = 60.0f;
    fire->mSmoke.mParticles.reset(resources->getParticle("fire-smoke", true));
    fire->mSmoke.mY = -30.0f;
    fire->mSmoke.mDelay = 0.2f;
    fire->mSmoke.mDuration = 60.0f;
    return fire;
}

// A shot fired from below the target at the given frame.
struct ScriptedShot
{
    int frame;
    float x;
    float y;
};

// 120 px below its target a shot needs about 33 frames to arrive.
constexpr std::array<ScriptedShot, 23> kShots = {{
    // The shell: six hits of 10 on 60.
    {10, kCruiserX, kCruiserY + 60.0f},
    {25, kCruiserX - 20.0f, kCruiserY + 60.0f},
    {40, kCruiserX + 20.0f, kCruiserY + 60.0f},
    {55, kCruiserX, kCruiserY + 60.0f},
    {70, kCruiserX - 20.0f, kCruiserY + 60.0f},
    {85, kCruiserX + 20.0f, kCruiserY + 60.0f},
    // The dart: three hits of 10 on 30.
    {100, kDartX, kDartY},
    {130, kDartX, kDartY},
    // The guns: two hits each.
    {150, kOriginX + 82.0f, kOriginY + 128.0f},
    {165, kOriginX + 82.0f, kOriginY + 128.0f},
    {175, kOriginX + 178.0f, kOriginY + 128.0f},
    {190, kOriginX + 178.0f, kOriginY + 128.0f},
    {190, kDartX, kDartY},
    // The wings: two hits each.
    {200, kOriginX + 24.0f, kOriginY + 100.0f},
    {215, kOriginX + 24.0f, kOriginY + 100.0f},
    {230, kOriginX + 236.0f, kOriginY + 100.0f},
    {245, kOriginX + 236.0f, kOriginY + 100.0f},
    // The hull: four hits of 10 on 40; the engine goes with it.
    {380, kCruiserX, kCruiserY + 60.0f},
    {395, kCruiserX - 30.0f, kCruiserY + 60.0f},
    {410, kCruiserX + 30.0f, kCruiserY + 60.0f},
    {425, kCruiserX, kCruiserY + 60.0f},
    {440, kCruiserX, kCruiserY + 60.0f},
    {455, kCruiserX, kCruiserY + 60.0f},
}};

void fireShots(TestScene& scene)
{
    for (const ScriptedShot& shot : kShots) {
        if (shot.frame == scene.mFrame) {
            scene.addShot(new TestShot(shot.x, shot.y + 120.0f, 270.0f, 900.0f, 10.0f, "shot-vulcan"));
        }
    }
}

}  // namespace

namespace TestFight {

void stage(TestScene& scene)
{
    scene.loadResources("data\\config\\levels\\level-01-resource.xml");
    scene.addEnemy(makeCruiser(kCruiserX, kCruiserY));
    scene.addEnemy(makeDart());
    scene.addAppearance(makeFire());
    scene.mScript = fireShots;
}

}  // namespace TestFight

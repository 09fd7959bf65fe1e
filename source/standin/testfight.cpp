// Stand-in for the first level's enemy waves (replaced by the level file and
// the level state that spawns its waves).

#include "standin/testfight.h"

#include "enemy/behaviour/ellipseway.h"
#include "enemy/compositeenemy.h"
#include "enemy/enemy.h"
#include "enemy/fire.h"
#include "enemy/part/gun.h"
#include "enemy/part/partanim.h"
#include "enemy/part/partsprite.h"
#include "explosion/explosionrequest.h"
#include "hge/hgeanim.h"
#include "hge/hgeparticle.h"
#include "resourcemanager.h"
#include "standin/testscene.h"
#include "standin/testshot.h"

#include <algorithm>
#include <array>
#include <memory>

namespace {

// The cruiser's box: 260 x 130 around its position, wide enough for the
// wings, so that the box test lets shots through to every part.
constexpr float kCruiserX = 512.0f;
constexpr float kCruiserY = 220.0f;
constexpr float kCruiserWidth = 260.0f;
constexpr float kCruiserHeight = 130.0f;
constexpr float kOriginX = kCruiserX - kCruiserWidth / 2.0f;
constexpr float kOriginY = kCruiserY - kCruiserHeight / 2.0f;
constexpr float kDartX = 190.0f;
constexpr float kDartY = 300.0f;

// A rectangle in the owner's frame as the part's hit shape.
CollisionShape box(float x, float y, float w, float h)
{
    CollisionShape shape;
    shape.beginPolygon(x, y);
    shape.addVertex(x + w, y);
    shape.addVertex(x + w, y + h);
    shape.addVertex(x, y + h);
    shape.finalize();
    return shape;
}

template <class Part>
std::unique_ptr<Part> place(std::unique_ptr<Part> part, const std::string& name, float x, float y, float health,
                            const std::string& explosion)
{
    part->mName = name;
    part->setPosition(x, y);
    part->mHealth = health;
    part->mExplosionName = explosion;
    // In the middle of the part's picture, measured like the part from the
    // owner's origin.
    part->setExplosionPoints({ExplosionPoint{x + part->mWidth / 2.0f, y + part->mHeight / 2.0f, 0.0f}});
    part->addShape(box(x, y, part->mWidth, part->mHeight));
    return part;
}

std::shared_ptr<CompositeEnemy> makeCruiser()
{
    auto cruiser = std::make_shared<CompositeEnemy>();
    cruiser->mName = "cruiser";
    cruiser->mWidth = kCruiserWidth;
    cruiser->mHeight = kCruiserHeight;
    cruiser->setPosition(kCruiserX, kCruiserY);
    cruiser->mHealth = cruiser->mMaxHealth = 60.0f;

    auto hull = place(std::make_unique<PartSprite>("cruiser-hull"), "hull", 50.0f, 10.0f, 40.0f,
                      "enemy-explosion-big");
    hull->mHead = true;
    hull->mBody = true;
    // A head explodes centred on the enemy: its point is measured from its
    // own top-left corner there.
    hull->setExplosionPoints({ExplosionPoint{hull->mWidth / 2.0f, hull->mHeight / 2.0f, 0.0f}});
    cruiser->mRadius = std::max(hull->mWidth, hull->mHeight) / 2.0f;
    auto engine = place(std::make_unique<PartAnim>("cruiser-engine"), "engine", 114.0f, -8.0f, 10.0f,
                        "part-explosion");
    auto wingLeft = place(std::make_unique<PartSprite>("cruiser-wing-left"), "wing-left", 6.0f, 36.0f, 20.0f,
                          "part-explosion");
    auto wingRight = place(std::make_unique<PartSprite>("cruiser-wing-right"), "wing-right", 206.0f, 36.0f,
                           20.0f, "part-explosion");
    // The guns hang under the hull, where shots from below reach them first.
    auto gunLeft = place(std::make_unique<Gun>("cruiser-gun"), "gun-left", 70.0f, 104.0f, 20.0f,
                         "enemy-explosion-small");
    auto gunRight = place(std::make_unique<Gun>("cruiser-gun"), "gun-right", 166.0f, 104.0f, 20.0f,
                          "enemy-explosion-small");
    for (Gun* gun : {gunLeft.get(), gunRight.get()}) {
        gun->setWeapons("cruiser-gun");
    }
    // Drawn first, below the hull.
    cruiser->addPart(std::move(engine));
    cruiser->addPart(std::move(wingLeft));
    cruiser->addPart(std::move(wingRight));
    cruiser->addPart(std::move(hull));
    cruiser->addPart(std::move(gunLeft));
    cruiser->addPart(std::move(gunRight));
    cruiser->addBehaviour(std::make_unique<EllipseWay>(cruiser.get(), 6.0f, 3.0f));
    return cruiser;
}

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
    scene.addEnemy(makeCruiser());
    scene.addEnemy(makeDart());
    scene.addAppearance(makeFire());
    scene.mScript = fireShots;
}

}  // namespace TestFight

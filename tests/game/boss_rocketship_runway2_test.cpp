// The bosses of missions 11 and 12 from the demo files: the rocket ship's
// entry, volleys, laser bursts and hit rules, and the second runway's
// damaged body.

#include "last_enemy_support.h"

#include "enemy/rocketship.h"
#include "enemy/runway2.h"
#include "helper/utilsgeometry.h"
#include "level/missiontally.h"
#include "hge/hgeanim.h"
#include "resourcemanager.h"
#include "weapon/nuclearweapon.h"
#include "weapondescription.h"

#include <string>
#include <vector>

namespace {

class RecordingRocketShip : public RocketShip
{
public:
    void onAction(const std::string& name) override
    {
        mEvents.push_back(name);
        RocketShip::onAction(name);
    }
    int count(const std::string& name) const
    {
        int n = 0;
        for (const std::string& event : mEvents)
            n += event == name ? 1 : 0;
        return n;
    }
    bool hasLaser() const
    {
        for (const auto& weapon : getWeapons()) {
            if (weapon->mName == "rocket-ship-laser")
                return true;
        }
        return false;
    }
    std::vector<std::string> mEvents;
};

class RocketShipTest : public LastEnemyTest
{
protected:
    RocketShipTest() { mResourceFile = "data\\config\\levels\\level-11-resource.xml"; }

    std::shared_ptr<RecordingRocketShip> arrive() { return spawn<RecordingRocketShip>(wave("rocket-ship", 1, 140)); }
};

// It slows in over 450 px, hides its top flame once, swings its engines and
// flies left with the laser on, the right flame burning.
TEST_F(RocketShipTest, EntersHidesTheTopFlameOnceAndFliesWithItsLaser)
{
    auto ship = arrive();
    EXPECT_FLOAT_EQ(ship->mX, 700.0f);
    EXPECT_FLOAT_EQ(ship->mY, -ship->mHeight);
    EXPECT_TRUE(ship->engineTop().visible);
    const float top = ship->mY;
    for (int frame = 0; frame < 5000 && ship->count("arrived") == 0; ++frame)
        runFrame();
    ASSERT_EQ(ship->count("arrived"), 1);
    EXPECT_NEAR(ship->mY - top, 450.0f, 3.0f);
    EXPECT_FLOAT_EQ(ship->mSpeed, 50.0f);
    runSeconds(1.0f);
    EXPECT_FALSE(ship->engineTop().visible);
    ASSERT_EQ(ship->count("finish-rot-engine-right"), 1);
    EXPECT_TRUE(ship->engineRight().visible);
    EXPECT_TRUE(ship->hasLaser());
    const float x = ship->mX;
    runSeconds(2.0f);
    EXPECT_LT(ship->mX, x - 60.0f);
    // The turned right flame is drawn.
    runFrame();
    EXPECT_GT(quadsWith(ResourceManager::instance()->getAnimation("engine")->GetTexture()), 0);
    // A later arrival leaves the speed and the top flame alone.
    ship->setSpeed(77.0f);
    ship->onAction("arrived");
    EXPECT_FLOAT_EQ(ship->mSpeed, 77.0f);
    EXPECT_FALSE(ship->engineTop().visible);
}

// Four shots a pod, 0.25 s apart; with both engines the chain stops there,
// with one gone it comes back every 2 s.
TEST_F(RocketShipTest, AVolleyIsFourShotsAPodAndRepeatsOnlyWithoutAnEngine)
{
    auto ship = arrive();
    ship->removeAllModifiers();
    // On the screen, where its shots live.
    ship->setPosition(512.0f, 300.0f);
    const std::size_t before = enemyShots();
    ship->onAction("fire");
    runSeconds(0.9f);
    EXPECT_EQ(enemyShots() - before, 8u);
    EXPECT_EQ(ship->volley(), 1);
    EXPECT_EQ(timer(*ship, "fire"), 0.0f);
    const float radius = ship->mRadius;
    ship->findPart("rocket-engine-left")->mHealth = -1.0f;
    runFrame();
    ASSERT_FALSE(ship->hasPart("rocket-engine-left"));
    EXPECT_FLOAT_EQ(timer(*ship, "fire"), 2.0f);
    EXPECT_NE(ship->findModifierByName("ellipse"), nullptr);
    EXPECT_FLOAT_EQ(ship->mRadius, radius / 1.5f);
    EXPECT_FALSE(ship->hasLaser());
}

// Pods gone: laser 2 s on, 1 s off; the flight cycle's volley does not
// start a second chain.
TEST_F(RocketShipTest, WithoutPodsTheVolleyIsALaserBurst)
{
    auto ship = arrive();
    ship->removeAllModifiers();
    ship->removePart("rocket-left");
    ship->removePart("rocket-right");
    ship->onAction("fire");
    EXPECT_TRUE(ship->hasLaser());
    EXPECT_FLOAT_EQ(timer(*ship, "stop-fire-laser"), 2.0f);
    ship->onAction("fire");
    EXPECT_EQ(ship->getWeapons().size(), 1u);
    runSeconds(2.05f);
    EXPECT_FALSE(ship->hasLaser());
    EXPECT_FLOAT_EQ(timer(*ship, "fire"), 1.0f);
    runSeconds(1.05f);
    EXPECT_TRUE(ship->hasLaser());
}

TEST_F(RocketShipTest, TheHullTakesShotsOnlyWhenPodsAndEnginesAreGone)
{
    auto ship = arrive();
    runFrame();
    AbstractPart* hull = ship->findPart("rocket-ship");
    const float health = hull->mHealth;
    const PathPoint middle{ship->originX() + 190.0f, ship->originY() + 200.0f, 0};
    auto shot = shotAt(middle.x, middle.y, 2.0f);
    ship->hitBy(shot.get());
    EXPECT_FLOAT_EQ(hull->mHealth, health);
    for (const char* part : {"rocket-left", "rocket-right", "rocket-engine-left", "rocket-engine-right"})
        ship->findPart(part)->mHealth = -1.0f;
    runFrame();
    EXPECT_TRUE(hull->mCanDamage);
    auto second = shotAt(middle.x, middle.y, 2.0f);
    ship->hitBy(second.get());
    EXPECT_FLOAT_EQ(hull->mHealth, health - 2.0f);
}

// The polygon is the unturned engine: a shot is tested where it lies once
// turned back by the engine's angle.
TEST_F(RocketShipTest, ATurnedEngineIsHitWhereItIsDrawn)
{
    auto ship = arrive();
    ship->removeAllModifiers();
    runFrame();
    AbstractPart* engine = ship->findPart("rocket-engine-right");
    engine->mAngle = 90.0f;
    const float health = engine->mHealth;
    const PathPoint mount{engine->screenX(), engine->screenY(), 0};
    // 35 px beside the mount lies on the turned engine only, 35 px below it
    // on the unturned one only.
    auto beside = shotAt(mount.x - 35.0f, mount.y, 1.0f);
    ship->hitBy(beside.get());
    EXPECT_FLOAT_EQ(engine->mHealth, health - 1.0f);
    auto below = shotAt(mount.x, mount.y + 35.0f, 1.0f);
    ship->hitBy(below.get());
    EXPECT_FLOAT_EQ(engine->mHealth, health - 1.0f);
}

// An engine shot off mid-swing takes its swing with it; the other engine's
// swing stops with the flights.
TEST_F(RocketShipTest, AnEngineLostMidSwingEndsTheFlights)
{
    auto ship = arrive();
    for (int frame = 0; frame < 5000 && ship->count("arrived") == 0; ++frame)
        runFrame();
    runSeconds(0.3f);
    ship->findPart("rocket-engine-right")->mHealth = -1.0f;
    runSeconds(2.0f);
    ASSERT_FALSE(ship->hasPart("rocket-engine-right"));
    EXPECT_EQ(ship->count("finish-rot-engine-left"), 0);
    EXPECT_EQ(ship->findPart("rocket-engine-left")->findModifierByName("rotationlimitmodifier"), nullptr);
    EXPECT_FALSE(ship->hasLaser());
}

// A weapon the bosses fire by name and the weapon file lacks ends the game
// with its name.
TEST_F(RocketShipTest, AMissingBossWeaponIsFatalNamingIt)
{
    auto ship = arrive();
    ship->setPosition(512.0f, 300.0f);
    ResourceManager::instance()->unload("data\\config\\weapons-enemy.xml");
    EXPECT_EQ(fatalMessage([&] { ship->onAction("fire"); }), "Can not find weapon name rocket-ship-turrel-right-1");
    ship->removePart("rocket-left");
    ship->removePart("rocket-right");
    EXPECT_EQ(fatalMessage([&] { ship->onAction("fire"); }), "Can not find weapon name rocket-ship-laser");
}

TEST_F(RocketShipTest, ABlackHoleLeavesItAlone)
{
    auto ship = arrive();
    ship->onBlackHole(500.0f, 400.0f);
    EXPECT_EQ(ship->findBehaviour("wayblackhole"), nullptr);
    EXPECT_NE(ship->findModifierById("arrived"), nullptr);
}

class RunWay2Test : public LastEnemyTest
{
protected:
    RunWay2Test() { mResourceFile = "data\\config\\levels\\level-12-resource.xml"; }

    std::shared_ptr<RunWay2> arrive() { return spawn<RunWay2>(wave("runway2", 1, 100)); }
};

// The ninth loss, whichever part it is, shows the damaged body once and
// hides the deck with the ships on it; the body's loss removes the carrier.
TEST_F(RunWay2Test, TheNinthLossShowsTheDamagedBodyWhoseLossEndsIt)
{
    auto runway = arrive();
    // In place over the screen.
    runSeconds(6.0f);
    AbstractPart* damaged = runway->findPart("runway2-body-damaged");
    ASSERT_NE(damaged, nullptr);
    EXPECT_FALSE(damaged->mVisible);
    const char* parts[] = {"runway-vulcan-right", "runway-vulcan-left", "runway-plasma-right",
                           "runway-plasma-left",  "runway-homing-right", "runway-homing-left",
                           "runway-rocket-right", "runway-rocket-left", "runway-turbine-right",
                           "runway-turbine-left"};
    for (int i = 0; i < 8; ++i)
        runway->findPart(parts[i])->mHealth = -1.0f;
    runFrame();
    EXPECT_EQ(runway->destroyedParts(), 8);
    EXPECT_FALSE(damaged->mVisible);
    runway->findPart(parts[8])->mHealth = -1.0f;
    runFrame();
    EXPECT_TRUE(damaged->mVisible);
    EXPECT_TRUE(damaged->mCanDamage);
    EXPECT_FALSE(runway->findPart("runway-body")->mVisible);
    EXPECT_FALSE(runway->findPart("tick-fly-1")->mVisible);
    EXPECT_FALSE(runway->findPart("tooth-fly-4")->mVisible);
    // It stays: no flight off the screen.
    const float y = runway->mY;
    runway->findPart(parts[9])->mHealth = -1.0f;
    runSeconds(3.0f);
    EXPECT_EQ(runway->destroyedParts(), 10);
    EXPECT_LE(runway->mY, y + 30.0f);
    EXPECT_FALSE(runway->mDead);
    // A shot at the damaged body.
    const float health = damaged->mHealth;
    auto shot = shotAt(runway->originX() + 210.0f, runway->originY() + 130.0f, 3.0f);
    runway->hitBy(shot.get());
    EXPECT_FLOAT_EQ(damaged->mHealth, health - 3.0f);
    EXPECT_FALSE(MissionTally::isDestroyed(*runway)) << "the damaged body still flies";
    damaged->mHealth = -1.0f;
    runFrame();
    EXPECT_TRUE(runway->mDead || !runway->hasPart("runway2-body-damaged"));
    // Its own script ends it with the deck's ships still listed: a kill all
    // the same, counted by the one rule of both kill counters.
    EXPECT_FALSE(runway->getParts().empty());
    EXPECT_TRUE(MissionTally::isDestroyed(*runway));
}

TEST_F(RunWay2Test, WithoutItsDeckTheDamagedBodyIsOnlyRevealed)
{
    auto runway = arrive();
    runway->removePart("runway-body");
    runway->showBodyDamaged();
    EXPECT_TRUE(runway->findPart("runway2-body-damaged")->mVisible);
    EXPECT_TRUE(runway->findPart("tick-fly-1")->mVisible);
}

// A nuclear blast is not asked its own enemy test (which would hurt every
// part): it strikes the part at its point like any shot.
TEST_F(RunWay2Test, ANuclearBlastStrikesThePartAtItsPoint)
{
    auto runway = arrive();
    runSeconds(6.0f);
    AbstractPart* vulcan = runway->findPart("runway-vulcan-left");
    AbstractPart* turbine = runway->findPart("runway-turbine-right");
    const float vulcanHealth = vulcan->mHealth;
    const float turbineHealth = turbine->mHealth;
    NuclearWeapon blast("blast-wave-04", runway->originX() + 55.0f, runway->originY() + 210.0f);
    blast.mDamage = 2.0f;
    blast.mActive = true;
    runway->hitBy(&blast);
    EXPECT_FLOAT_EQ(vulcan->mHealth, vulcanHealth - 2.0f);
    EXPECT_FLOAT_EQ(turbine->mHealth, turbineHealth);
}

TEST_F(RunWay2Test, ABlackHoleLeavesItAlone)
{
    auto runway = arrive();
    runway->onBlackHole(500.0f, 400.0f);
    EXPECT_EQ(runway->findBehaviour("wayblackhole"), nullptr);
    EXPECT_NE(runway->findModifierById("arrive"), nullptr);
}

}  // namespace

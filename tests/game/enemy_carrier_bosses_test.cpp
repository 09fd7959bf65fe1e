// The hangar ship and Boss9: their entries and child installations, the
// layered scripts their part deaths drive, the shared empty-sky wait, the
// laser's burn, their hit tests, registry rows and bad input.

#include "last_enemy_support.h"

#include "enemy/boss9.h"
#include "enemy/bosshangar.h"
#include "enemy/plasmer.h"
#include "game.h"
#include "level/bararmor3.h"
#include "level/barshield.h"
#include "level/missiontally.h"
#include "level/uilevel.h"
#include "level/user.h"
#include "levelworld.h"
#include "objectfactory.h"
#include "platform/abstractplatform.h"
#include "platform/platformvulcan.h"
#include "weapon/abstractweapon.h"

#include <algorithm>
#include <memory>
#include <string>

namespace {

// Stays in the list, does nothing: the final battle's director.
class Idle : public AbstractEnemy
{
public:
    void start() override {}
    void update(float) override {}
    void render() override {}
    void process() override {}
};

class CarrierBossTest : public LastEnemyTest
{
protected:
    // GoogleTest runs the constructor before SetUp, so the file name is already in place when the
    // fixture is set up.
    CarrierBossTest() { mResourceFile = "data\\config\\levels\\level-14-resource.xml"; }

    std::shared_ptr<BossHangar> hangar()
    {
        // 85 is the speed in px/s from which the descent time is worked out.
        auto boss = spawn<BossHangar>(wave("boss-hangar", -1, 85));
        runFrame();
        return boss;
    }

    std::shared_ptr<Boss9> boss9()
    {
        auto boss = spawn<Boss9>(wave("boss-9", -1, 0));
        runFrame();
        return boss;
    }

    static void kill(CompositeEnemy& enemy, const char* name)
    {
        // Only the health changes here. The boss's script sees the death during a later frame, so
        // run one before checking its answer. The assertion leaves just this helper: a wrong name
        // fails the test but does not stop it.
        AbstractPart* part = enemy.findPart(name);
        ASSERT_NE(part, nullptr) << name;
        part->mHealth = -1.0f;
    }

    bool inScene(const std::shared_ptr<AbstractEnemy>& enemy) const
    {
        // Compares pointers, so this very object must be in the list, not one like it.
        return std::find(mScene->mEnemies.begin(), mScene->mEnemies.end(), enemy) != mScene->mEnemies.end();
    }
};

// ------------------------------------------------------------ hangar ship

TEST_F(CarrierBossTest, TheHangarComesDownToTheTopEdgeWithItsVulcansShut)
{
    auto boss = hangar();
    EXPECT_FLOAT_EQ(boss->mWidth, 1024.0f);
    EXPECT_FLOAT_EQ(boss->mHeight, 390.0f);
    // 387 px at 85 px/s: 4.55 s.
    runSeconds(4.5f);
    EXPECT_FALSE(boss->findPart("homing")->mCanDamage);
    runSeconds(0.1f);
    EXPECT_NEAR(boss->originX(), 0.0f, 0.01f);
    // It starts its own height of 390 px above the screen, and 387 px further down leaves the top
    // 3 px outside.
    EXPECT_NEAR(boss->originY(), -3.0f, 0.5f);
    EXPECT_TRUE(boss->findPart("homing")->mCanDamage);
    EXPECT_TRUE(boss->findPart("manipulator-left")->mCanDamage);
    // The vulcans ride along at their offsets, still shut.
    ASSERT_NE(boss->rightVulcan(), nullptr);
    EXPECT_NEAR(boss->rightVulcan()->mX, 885.0f, 1.0f);
    EXPECT_NEAR(boss->leftVulcan()->mY, 63.0f, 1.0f);
    // The ship gives its vulcans an opening height of 500 while they ride at y 63. Its script
    // lowers the figure to 10 when they are to open.
    EXPECT_FLOAT_EQ(boss->rightVulcan()->mOpenHeight, 500.0f);
    EXPECT_FALSE(boss->rightVulcan()->getNuclearPartTest());
    // Its guns are the ship's own, far tougher than the installation file's.
    for (PlatformVulcan* vulcan : {boss->rightVulcan(), boss->leftVulcan()}) {
        ASSERT_NE(vulcan->findPart("vulcan"), nullptr);
        EXPECT_FLOAT_EQ(vulcan->findPart("vulcan")->mHealth, 500.0f);
    }
}

TEST_F(CarrierBossTest, OnlyTheSecondHomingStageOpensTheVulcansAndStartsThePlasmers)
{
    // Set before the ship is built; the wait between Plasmers checked at the end depends on it.
    Game::instance()->mDifficulty = 2.0f;
    auto boss = hangar();
    runSeconds(4.6f);
    EXPECT_FALSE(boss->findPart("homing-bad")->mVisible);
    kill(*boss, "homing");
    runFrame();
    EXPECT_TRUE(boss->findPart("homing-bad")->mVisible);
    // Losing the first stage only swaps the picture to the damaged gun: the vulcans must not react
    // yet.
    EXPECT_FLOAT_EQ(boss->rightVulcan()->mOpenHeight, 500.0f);
    kill(*boss, "homing-bad");
    runFrame();
    EXPECT_TRUE(boss->findPart("homing-dead")->mVisible);
    EXPECT_FLOAT_EQ(boss->rightVulcan()->mOpenHeight, 10.0f);
    EXPECT_FLOAT_EQ(boss->leftVulcan()->mOpenHeight, 10.0f);
    // The door: 79 px at 50 px/s, then the Plasmer grows for 1.11 s.
    const float doorY = boss->findPart("door-up2")->mY;
    // The door needs 1.58 s, so it has just stopped and the Plasmer has begun to grow.
    runSeconds(1.6f);
    EXPECT_NEAR(boss->findPart("door-up2")->mY, doorY - 79.0f, 0.5f);
    EXPECT_TRUE(boss->findPart("plasmer")->mVisible);
    // Counted before the growth ends, so that exactly one launch shows as one more enemy.
    const std::size_t before = mScene->mEnemies.size();
    runSeconds(1.15f);
    ASSERT_EQ(mScene->mEnemies.size(), before + 1);
    auto* plasmer = dynamic_cast<Plasmer*>(mScene->mEnemies.back().get());
    ASSERT_NE(plasmer, nullptr) << "the first launch clears children-first: the ship goes to the end";
    EXPECT_FALSE(boss->mChildrenFirst);
    EXPECT_NEAR(plasmer->mX, 559.0f, 15.0f);
    EXPECT_NEAR(plasmer->mY, 255.0f, 15.0f);
    // The part is the growing picture inside the door. Its scale goes back to 0 at the launch, so
    // that the next Plasmer grows from nothing.
    EXPECT_FLOAT_EQ(boss->findPart("plasmer")->mScale, 0.0f);
    // The next one after 0.45 s at this difficulty.
    EXPECT_NEAR(timer(*boss, "open-door2-end"), 0.45f, 1e-5f);
}

TEST_F(CarrierBossTest, TheSkyCheckWaitsForEveryOtherEnemyButTheDirectorThenReleasesTheCarrier)
{
    auto boss = hangar();
    auto director = std::make_shared<Idle>();
    // The world gets a plain pointer, by which the sky check recognises the one enemy to overlook.
    LevelWorld::instance()->mDirector = director.get();
    mScene->addEnemy(director);
    runSeconds(4.6f);
    kill(*boss, "homing");
    runFrame();
    kill(*boss, "homing-bad");
    // The vulcans open and rise (1.5 s); the first Plasmer is out after
    // 2.7 s.
    runSeconds(3.0f);
    for (PlatformVulcan* vulcan : {boss->rightVulcan(), boss->leftVulcan()}) {
        ASSERT_TRUE(vulcan->findPart("vulcan")->mVisible);
        // The guns must be up before they are destroyed, hence the wait and the visibility check.
        vulcan->destroyGun();
    }
    kill(*boss, "manipulator-left");
    runFrame();
    // The sky check needs both guns and both arms gone; one arm left is enough to hold it back.
    EXPECT_FALSE(boss->isSkyCheckStarted()) << "one arm still swings";
    kill(*boss, "manipulator-right");
    runSeconds(0.1f);
    ASSERT_TRUE(boss->isSkyCheckStarted());
    runSeconds(1.0f);
    // More than the boss and the director are there, so the sky is not empty and the check has to
    // go on waiting.
    ASSERT_GT(mScene->mEnemies.size(), 2u);
    EXPECT_FALSE(boss->findPart("signalling1")->mVisible) << "Plasmers still fly";
    EXPECT_GT(timer(*boss, "checking-enemy-in-screen"), 0.0f);
    // Clears the sky by hand rather than shooting the Plasmers down, leaving the two enemies that
    // must not hold up the script.
    mScene->mEnemies.remove_if([&](const auto& enemy) { return enemy != boss && enemy != director; });
    runSeconds(0.55f);
    EXPECT_TRUE(boss->findPart("signalling1")->mVisible) << "the director does not keep the sky busy";
    EXPECT_TRUE(boss->findPart("signalling1b")->mVisible);
    // Doors 4 s later (4.33 s), alpha 60 in 0.75 s, growth 8 s: released.
    runSeconds(4.0f + 4.4f + 0.8f + 8.1f);
    // The growing carrier is a part of the ship, hidden once the real enemy takes its place. The
    // list then holds the boss, the director and the carrier.
    EXPECT_FALSE(boss->findPart("mite-body")->mVisible);
    ASSERT_EQ(mScene->mEnemies.size(), 3u);
    // Released where the grown carrier stood in the hangar (it has flown
    // on a little since).
    const auto& carrier = mScene->mEnemies.back();
    ASSERT_NE(carrier, director);
    EXPECT_NEAR(carrier->mX, 512.0f, 60.0f);
    EXPECT_NEAR(timer(*boss, "hide-hangar"), 4.0f, 1e-5f);
    // The world outlives this test while the director does not, so the pointer must not be left
    // behind.
    LevelWorld::instance()->mDirector = nullptr;
}

// ------------------------------------------------------------------ Boss9

TEST_F(CarrierBossTest, Boss9DeceleratesIntoItsBandWithItsTurretsAboveItsMiddle)
{
    auto boss = boss9();
    // Worked out from the height instead of read from mY, since boss9() has already run a frame.
    const float startY = -boss->mHeight;
    EXPECT_NEAR(boss->mX, 550.0f, 0.01f);
    // From 500 px/s, slowing with the distance left to 600 px: 550 px take
    // 1.2 ln 12, about 2.98 s.
    runSeconds(2.9f);
    // After 2.9 s it is still slowing down. At the 550 px mark the speed is 500 * 50 / 600, about
    // 42 px/s, and arriving sets it to 10 in one step.
    EXPECT_NE(boss->mSpeed, 10.0f);
    runSeconds(0.2f);
    EXPECT_FLOAT_EQ(boss->mSpeed, 10.0f);
    EXPECT_NEAR(boss->mY - startY, 550.0f, 3.0f);
    ASSERT_NE(boss->turret(Boss9::Right), nullptr);
    // (A frame's scroll at the speed they were built with on top.)
    EXPECT_NEAR(boss->turret(Boss9::Right)->mX, boss->mX + 35.0f, 2.5f);
    EXPECT_NEAR(boss->turret(Boss9::Left)->mX, boss->mX - 105.0f, 2.5f);
    EXPECT_NEAR(boss->turret(Boss9::Left)->mY, boss->mY - 95.0f, 2.5f);
    AbstractPart* gun = boss->turret(Boss9::Right)->findPart("gun");
    ASSERT_NE(gun, nullptr);
    // The turret guns start asleep: they neither fire nor take damage until the launchers on their
    // side are gone.
    EXPECT_FALSE(gun->mCanDamage);
    EXPECT_FALSE(gun->mMayFire);
    EXPECT_TRUE(boss->isSphereActive(Boss9::Right));
}

TEST_F(CarrierBossTest, LaunchersWakeWithTheHomingGunAndEachPairWakesItsTurretInEitherOrder)
{
    auto boss = boss9();
    runSeconds(2.0f);
    // Before the homing gun dies a shot on a launcher does nothing.
    AbstractPart* rocket = boss->findPart("rocket1");
    const float health = rocket->mHealth;
    // Worked out once and used for both shots, so that the launcher's state makes the difference
    // and not the aim.
    const PathPoint middle = middleOf(*boss, *rocket);
    auto early = shotAt(middle.x, middle.y);
    boss->hitBy(early.get());
    EXPECT_FLOAT_EQ(rocket->mHealth, health);
    EXPECT_FALSE(rocket->mMayFire);
    kill(*boss, "homing");
    runFrame();
    // The death of the homing gun wakes the launchers in both senses: from now on they shoot and
    // can be shot.
    EXPECT_TRUE(rocket->mMayFire);
    EXPECT_TRUE(rocket->mCanDamage);
    EXPECT_TRUE(boss->findPart("b9-homing-dead")->mVisible);
    auto late = shotAt(middle.x, middle.y, 2.0f);
    boss->hitBy(late.get());
    EXPECT_FLOAT_EQ(rocket->mHealth, health - 2.0f);
    // The right pair in reverse order, the left pair's first stage only.
    for (const char* part : {"rocket2", "rocket1", "rocket3"})
        kill(*boss, part);
    runFrame();
    kill(*boss, "rocket2-bad");
    runFrame();
    AbstractPart* rightGun = boss->turret(Boss9::Right)->findPart("gun");
    // One launcher of the pair still has its second stage, so the right turret sleeps on.
    EXPECT_FALSE(rightGun->mMayFire);
    kill(*boss, "rocket1-bad");
    runFrame();
    EXPECT_TRUE(rightGun->mMayFire);
    EXPECT_TRUE(rightGun->mCanDamage);
    EXPECT_FALSE(boss->turret(Boss9::Left)->findPart("gun")->mMayFire);
    // The homing gun, three first stages and two second stages: 1 + 3 + 2.
    EXPECT_EQ(boss->milestones(), 6);
}

// The shipped guns are hit over most of their 70 px deck: with a 40 px
// picture only shots within 16 px of a gun's middle counted, and Boss9 then
// outlived its last launcher by a minute under its stones.
TEST_F(CarrierBossTest, AWokenTurretGunIsHitOverMostOfItsDeck)
{
    auto boss = boss9();
    runSeconds(2.0f);
    // The right turret has to be woken the regular way: the homing gun and the first stages go
    // first, then the second stages.
    for (const char* part : {"homing", "rocket1", "rocket2"})
        kill(*boss, part);
    runFrame();
    for (const char* part : {"rocket1-bad", "rocket2-bad"})
        kill(*boss, part);
    runFrame();
    AbstractPart* gun = boss->turret(Boss9::Right)->findPart("gun");
    ASSERT_TRUE(gun->mCanDamage);
    const float health = gun->mHealth;
    struct Miss
    {
        float dx, dy;
        bool hits;
    };
    // The three hits lie 22, 22 and about 21.2 px from the middle and the miss lies 26 px away, so
    // the edge of the gun is somewhere between 22 and 26.
    for (const Miss miss : {Miss{22.0f, 0.0f, true}, Miss{0.0f, -22.0f, true}, Miss{-15.0f, 15.0f, true},
                            Miss{26.0f, 0.0f, false}}) {
        SCOPED_TRACE(testing::Message() << "shot " << miss.dx << ", " << miss.dy << " px from the gun's middle");
        const float before = gun->mHealth;
        // The gun's place is read anew for each shot, and no frame runs in between, so the offsets
        // are exact.
        auto shot = shotAt(gun->screenX() + miss.dx, gun->screenY() + miss.dy, 5.0f);
        boss->hitBy(shot.get());
        EXPECT_FLOAT_EQ(gun->mHealth, miss.hits ? before - 5.0f : before);
    }
    // Three hits of 5; the fourth shot adds nothing.
    EXPECT_FLOAT_EQ(gun->mHealth, health - 15.0f);
}

TEST_F(CarrierBossTest, ALostLowerWingTurnsThatSideToBombsAndLaserAndLeavesTheOtherAlone)
{
    auto boss = boss9();
    // Past the entry of about 3 s, so both sides are at work with their spheres before one is
    // broken.
    runSeconds(3.5f);
    ASSERT_TRUE(boss->isSphereActive(Boss9::Left));
    // A new enemy shot may still be pending or already be in the scene. Counting both lists finds
    // the bombs wherever they are.
    const std::size_t queued = LevelWorld::instance()->mPendingEnemyShots.size() + mScene->mEnemyShots.size();
    kill(*boss, "down-wing-right");
    runFrame();
    runFrame();
    EXPECT_FALSE(boss->isSphereActive(Boss9::Right));
    EXPECT_TRUE(boss->isSphereActive(Boss9::Left));
    // The side's firing and sphere timers have to go with the wing, or they would bring the old
    // attack back.
    EXPECT_EQ(boss->findModifierById("fire-right"), nullptr);
    EXPECT_EQ(boss->findModifierById("show-electric-sphere-right"), nullptr);
    EXPECT_GT(LevelWorld::instance()->mPendingEnemyShots.size() + mScene->mEnemyShots.size(), queued);
    // Losing the lower wing lays open the next two targets on that side, the upper wing and the
    // laser.
    EXPECT_TRUE(boss->findPart("up-wing-right")->mCanDamage);
    EXPECT_TRUE(boss->findPart("down-laser-right")->mCanDamage);
    EXPECT_TRUE(boss->findPart("glow-laser-right")->mVisible);
    // A "fire-right" that arrives now fires nothing and is not re-armed.
    boss->onAction("fire-right");
    EXPECT_EQ(boss->findModifierById("fire-right"), nullptr);
    // Glow 1.275 s, then the beams for inc(3) s.
    runSeconds(1.35f);
    EXPECT_TRUE(boss->findPart("laser-right")->mVisible);
    EXPECT_TRUE(boss->findPart("laser-right2")->mVisible);
    EXPECT_FALSE(boss->findPart("laser-left")->mVisible);
    // With 3 s of beam the laser is on from 1.275 to 4.275 s. This wait ends at about 4.35 s, when
    // it is off and due to be charged again.
    runSeconds(3.0f);
    EXPECT_FALSE(boss->findPart("laser-right")->mVisible);
    EXPECT_NEAR(timer(*boss, "activate-laser-right"), 3.0f, 1e-5f);
    // Shooting down the laser ends its cycle: the timer that would start the next charge must be
    // gone.
    kill(*boss, "down-laser-right");
    runFrame();
    runFrame();
    EXPECT_EQ(boss->findModifierById("activate-laser-right"), nullptr);
}

TEST_F(CarrierBossTest, FifteenMilestonesAndBothTurretGunsLeaveTheBurningHullOnce)
{
    auto boss = boss9();
    runSeconds(1.0f);
    // The homing gun goes first and gets a frame of its own, because its death is what wakes the
    // launchers.
    kill(*boss, "homing");
    runFrame();
    for (const char* part : {"rocket1", "rocket2", "rocket3", "rocket4", "down-wing-right", "down-wing-left"})
        kill(*boss, part);
    runFrame();
    // The second stages and the upper parts count only after their first stages have been dealt
    // with, hence the frame before them.
    for (const char* part : {"rocket1-bad", "rocket2-bad", "rocket3-bad", "rocket4-bad", "up-wing-right",
                             "up-wing-left", "down-laser-right", "down-laser-left"})
        kill(*boss, part);
    runFrame();
    // One homing gun, six parts in the first group and eight in the second make 15.
    EXPECT_EQ(boss->milestones(), 15);
    EXPECT_FALSE(boss->isShipDestroyed()) << "both turret guns still stand";
    // The guns are parts of the turrets, not of the boss, and count separately from the
    // milestones: the ship falls only when both conditions are met.
    boss->turret(Boss9::Right)->findPart("gun")->mHealth = -1.0f;
    boss->turret(Boss9::Left)->findPart("gun")->mHealth = -1.0f;
    runSeconds(0.1f);
    ASSERT_TRUE(boss->isShipDestroyed());
    AbstractPart* hull = boss->findPart("dead-body");
    EXPECT_TRUE(hull->mVisible);
    EXPECT_TRUE(hull->mCanDamage);
    EXPECT_TRUE(boss->findPart("turbine1")->mVisible);
    // The whole ship is swapped for the wreck: the intact body and the turrets are hidden while
    // the hull and turbines appear.
    EXPECT_FALSE(boss->findPart("b9-body")->mVisible);
    EXPECT_FALSE(boss->turret(Boss9::Left)->mVisible);
    // A hit on the hull flashes the turbines and engines too.
    const PathPoint middle = middleOf(*boss, *hull);
    auto shot = shotAt(middle.x, middle.y, 1.0f);
    boss->hitBy(shot.get());
    // The shot struck the hull, yet the engine's tint drops as well, so the wreck flashes as one
    // piece.
    EXPECT_FLOAT_EQ(boss->findPart("engine2")->mTint, 0.0f);
    // With the hull still standing the boss does not count as a kill yet.
    EXPECT_FALSE(MissionTally::isDestroyed(*boss));
    hull->mHealth = -1.0f;
    runFrame();
    runFrame();
    EXPECT_FALSE(inScene(boss));
    // Gone by its own script with hidden parts still listed: the player's kill.
    EXPECT_FALSE(boss->getParts().empty());
    EXPECT_TRUE(MissionTally::isDestroyed(*boss));
}

TEST_F(CarrierBossTest, TheLaserBurnsAtMostEveryTenthOfASecondAndNeverInGodMode)
{
    UILevel hud;
    User user(nullptr);
    user.mUiLevel = &hud;
    LevelWorld* world = LevelWorld::instance();
    world->mUser = &user;
    auto boss = boss9();
    AbstractPart* laser = boss->findPart("laser-right");
    ASSERT_NE(laser, nullptr);
    // Shown by hand, which saves waiting for the wing to fall and the glow to end.
    laser->mVisible = true;
    // The ship's middle under the beam (its corner 75 px left of it).
    const float beamX = laser->screenX() + laser->mWidth / 2.0f;
    user.mShipX = beamX - 75.0f;
    user.mShipY = laser->screenY() + 450.0f;
    // A step of no time: it brings the ship's rectangle to the new place without moving anything
    // else on.
    user.update(0.0f);
    // Set after the update so that the hit test works with 75 whatever the update leaves there.
    user.mShieldRadius = 75.0f;
    world->mGodMode = true;
    EXPECT_FALSE(boss->laserHitsShip(*laser));
    world->mGodMode = false;
    // Shield and armour are added up because the burn may come out of either.
    const int before = hud.mShield->getPercent() + hud.mArmor->getPercent();
    // This hit also starts the pause that the following calls run into.
    EXPECT_TRUE(boss->laserHitsShip(*laser));
    EXPECT_LT(hud.mShield->getPercent() + hud.mArmor->getPercent(), before);
    EXPECT_FALSE(boss->laserHitsShip(*laser)) << "paused for 0.1 s";
    runFrame();
    EXPECT_FALSE(boss->laserHitsShip(*laser)) << "paused for 0.1 s";
    EXPECT_NEAR(timer(*boss, "delay-damage-laser"), 0.1f, 1e-6f);
    // Its wing reaching over the beam by less than the narrowing (its
    // narrowed rectangle starts just right of it): untouched.
    user.mShipX = laser->screenX() + laser->mWidth - 10.0f - user.mBoundingRect.x1 + user.mShipX + 1.0f;
    user.update(0.0f);
    user.mShieldRadius = 75.0f;
    // The pause is taken away so that the miss below can come only from the ship's position.
    boss->removeModifierById("delay-damage-laser");
    runFrame();
    EXPECT_EQ(boss->findModifierById("delay-damage-laser"), nullptr);
    EXPECT_FALSE(boss->laserHitsShip(*laser));
    user.mShipX -= 2.0f;
    user.update(0.0f);
    user.mShieldRadius = 75.0f;
    EXPECT_TRUE(boss->laserHitsShip(*laser));
    // The user and its display live on this test's stack, so the world must let go of them before
    // they end.
    world->mUser = nullptr;
}

TEST_F(CarrierBossTest, BlackHolesTakeTheHangarButNotBoss9)
{
    auto boss = boss9();
    auto carrier = hangar();
    // Boss9 ignores the hole entirely: no pull is queued, its parts keep their health and its
    // entry script goes on waiting for "arrived". The hangar gets the same call and is taken.
    boss->onBlackHole(100.0f, 100.0f);
    carrier->onBlackHole(100.0f, 100.0f);
    EXPECT_EQ(boss->findBehaviour("wayblackhole"), nullptr);
    EXPECT_GT(boss->findPart("homing")->mHealth, 0.0f);
    EXPECT_NE(boss->findModifierById("arrived"), nullptr);
    EXPECT_NE(carrier->findBehaviour("wayblackhole"), nullptr);
}

// --------------------------------------------------------------- registry

TEST(CarrierBossRegistry, EveryKeyMakesItsClass)
{
    ObjectFactory* factory = ObjectFactory::instance();
    // Checked before the calls below, since calling a missing maker would crash instead of failing
    // with the key's name.
    for (const char* key : {"boss-hangar", "boss-9", "mite-hangar"})
        ASSERT_NE(factory->findEnemy(key), nullptr) << key;
    // The maker returns a plain pointer, so the test takes ownership at once.
    std::unique_ptr<AbstractEnemy> hangar(factory->findEnemy("boss-hangar")());
    EXPECT_NE(dynamic_cast<BossHangar*>(hangar.get()), nullptr);
    std::unique_ptr<AbstractEnemy> boss(factory->findEnemy("boss-9")());
    EXPECT_NE(dynamic_cast<Boss9*>(boss.get()), nullptr);
}

}  // namespace

// --------------------------------------------------------------- bad input

class CarrierBossBadInputTest : public CarrierBossTest
{
};

TEST_F(CarrierBossBadInputTest, TurretFilesOfTheWrongKindOrMissingAreFatalNamingThem)
{
    // A well-formed file for the wrong class: it builds a vulcan platform where Boss9 needs a
    // Platform, so the kind has to be checked after loading.
    folder().writeText("data\\config\\platforms\\turret11.xml", R"(<root>
  <platform type="platform-vulcan" id="turret11" sprite="b9-turret-deck">
    <touchable>
      <poly id="gun" x="0,10,10,0" y="0,0,10,10"><before texture="b9-turret-deck" x="0" y="0"/></poly>
    </touchable>
  </platform>
</root>)");
    EXPECT_EQ(fatalMessage([] { std::make_shared<Boss9>()->init(EnemyDescription()); }),
              "data\\config\\platforms\\turret11.xml makes \"platform-vulcan\", not a Platform");
    // A missing file: the loader's lines name it before the fatal one.
    const auto named = [this](const char* file) {
        // Looks through the whole log, since the line with the file name need not be the last one.
        for (const std::string& message : logMessages()) {
            if (message.find(file) != std::string::npos)
                return true;
        }
        return false;
    };
    folder().remove("data\\config\\platforms\\platform-vulcan.xml");
    // The message returned here is dropped because the file is named in the log, not necessarily
    // in the fatal text.
    fatalMessage([] { std::make_shared<BossHangar>()->init(EnemyDescription()); });
    EXPECT_TRUE(named("platform-vulcan.xml"));
    // The turret file is still the wrong one, but the boss's own file is looked for too and its
    // absence must be named.
    folder().remove("data\\config\\enemy\\boss9.xml");
    fatalMessage([] { std::make_shared<Boss9>()->init(EnemyDescription()); });
    EXPECT_TRUE(named("boss9.xml"));
}

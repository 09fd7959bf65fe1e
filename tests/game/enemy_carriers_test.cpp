// Projectiles, mines and the miner, cargo ships, from the demo files.

#include "carrier_support.h"

#include "enemy/cargo.h"
#include "enemy/mine.h"
#include "enemy/miner.h"
#include "enemy/part/abstractpart.h"
#include "enemy/projectile.h"
#include "hge/hgeanim.h"
#include "hge/hgesprite.h"
#include "scene/testshot.h"
#include "weapon/nuclearweapon.h"
#include "weapon/shot3.h"
#include "weapon/shot5.h"
#include "weapon/waveweapon.h"

#include <algorithm>
#include <cmath>
#include <typeinfo>
#include <vector>

namespace {

class ProjectileTest : public CarrierTest
{
protected:
    std::shared_ptr<Projectile> drop() { return spawn<Projectile>(wave("projectile", 60, 220)); }

    // Frames until the casing has opened (the core shows); false after 10 s.
    bool runUntilThrown(const Projectile& projectile)
    {
        // Each frame is 0.004 s, so 2500 frames make the 10 s. The core is looked up anew each
        // time because core() can be null, and it counts as shown once it is also visible.
        for (int frame = 0; frame < 2500; ++frame) {
            runFrame();
            if (projectile.core() && projectile.core()->mVisible)
                return true;
        }
        return false;
    }
};

TEST_F(ProjectileTest, TakesTheLanesInTurnAndDropsThreeHundredPixels)
{
    // Read before the first drop, because spawning moves the turn on. With three lanes and four
    // drops, the fourth has to land in the first one's lane again: (first + 3) % 3 equals first.
    const int first = Projectile::nextLane();
    std::vector<std::shared_ptr<Projectile>> projectiles;
    for (int i = 0; i < 4; ++i)
        projectiles.push_back(drop());
    for (int i = 0; i < 4; ++i) {
        const Projectile::Lane& lane = projectiles[i]->lanes()[(first + i) % 3];
        // The lane bounds are truncated so that a position which has lost its fraction still
        // passes at the lower edge.
        EXPECT_GE(projectiles[i]->mX, std::trunc(lane.min)) << i;
        EXPECT_LE(projectiles[i]->mX, std::trunc(lane.max)) << i;
        // No frame has run yet, so this is the height it starts from.
        EXPECT_FLOAT_EQ(projectiles[i]->mY, -100.0f);
    }
    EXPECT_FLOAT_EQ(projectiles[0]->lanes()[0].min, 84.0f);
    EXPECT_FLOAT_EQ(projectiles[0]->lanes()[2].max, 1024.0f - 84.0f);
    // Arrived: the casing hides, the opening plays and it runs down.
    const Projectile& one = *projectiles[0];
    // Holds the height before each frame, so after the loop it is the last height at which the
    // casing was still visible. Reading mY afterwards could already include the run down that
    // follows the opening.
    float arrivedAt = 0.0f;
    // The bound of 2000 frames, 8 s, ends the loop if the casing fails to hide; the height check
    // below then reports it.
    for (int frame = 0; frame < 2000 && one.casing()->mVisible; ++frame) {
        arrivedAt = one.mY;
        runFrame();
    }
    EXPECT_NEAR(arrivedAt, -100.0f + 300.0f, 2.0f);
    EXPECT_TRUE(one.opening()->IsPlaying());
    EXPECT_NE(one.findModifierByName("move"), nullptr);
}

TEST_F(ProjectileTest, ThrowsItsCasingOnceToTheNearerSide)
{
    // The two positions straddle the middle of the 1024 px wide field: 512 itself still counts as
    // left, 513 is the first whole pixel that goes right.
    for (const auto& [x, goesRight] : {std::pair{512.0f, false}, std::pair{513.0f, true}}) {
        auto projectile = drop();
        // Only x is replaced. The height stays as spawned, so the fall to the opening point is the
        // same as in an ordinary drop.
        projectile->setPosition(x, projectile->mY);
        ASSERT_TRUE(runUntilThrown(*projectile)) << x;
        EXPECT_EQ(projectile->findPart("projectile-spr"), nullptr);
        AbstractPart* casing = projectile->thrownCasing();
        ASSERT_NE(casing, nullptr);
        EXPECT_FLOAT_EQ(projectile->mRadius, 30.0f);
        // The start is taken in screen coordinates because the casing is a part of the projectile,
        // and its movement is measured on the screen rather than relative to its owner.
        const float startX = casing->screenX();
        const float startY = casing->screenY();
        runSeconds(0.5f);
        // 500 px/s at 195 (left, a little up) or 345 degrees (right, a little up),
        // the casing's origin staying where it was thrown.
        const float dx = casing->screenX() - startX;
        const float dy = casing->screenY() - startY;
        // Half a second at 500 px/s is 250 px. Fifteen degrees off the horizontal that gives 250 *
        // 0.9659 = 241.5 px sideways and 250 * 0.2588 = 64.7 px up, which is negative because y
        // grows downwards. The tolerances leave room for a frame or so, at 2 px a frame.
        EXPECT_NEAR(std::fabs(dx), 250.0f * 0.9659f, 6.0f) << x;
        EXPECT_EQ(dx > 0, goesRight) << x;
        EXPECT_NEAR(dy, -250.0f * 0.2588f, 3.0f) << x;
        EXPECT_TRUE(casing->mVisible);
    }
}

// Ramming works differently by phase: while closed, killAllParts() puts the visible parts at -10;
// once open it puts the core at -5 and leaves the casing's health alone.
TEST_F(ProjectileTest, RamBeforeArrivalTakesEveryPartAfterItOnlyTheCore)
{
    auto early = drop();
    runFrame();
    early->killAllParts();
    for (const auto& part : early->getParts()) {
        // Hidden parts are passed over, since the check makes no demand on what a ram does to
        // them.
        if (part->mVisible) {
            EXPECT_FLOAT_EQ(part->mHealth, -10.0f) << part->mName;
        }
    }
    // The early projectile stays in the scene while this one falls, so its destroyed parts are
    // dealt with during the same frames. Holding it by shared_ptr keeps it readable for the last
    // check.
    auto late = drop();
    ASSERT_TRUE(runUntilThrown(*late));
    const float casingHealth = late->casing()->mHealth;
    late->killAllParts();
    EXPECT_FLOAT_EQ(late->core()->mHealth, -5.0f);
    EXPECT_FLOAT_EQ(late->casing()->mHealth, casingHealth);
    // A part at or below zero is still there right after the ram; the next frame takes the core
    // out, and core() then returns null.
    runFrame();
    EXPECT_EQ(late->core(), nullptr);
    // The closed casing destroyed before opening removes the projectile.
    runFrame();
    EXPECT_TRUE(early->mDead);
}

TEST_F(ProjectileTest, OnlyCasingAndCoreAreHit)
{
    auto projectile = drop();
    runFrame();
    AbstractPart* casing = projectile->casing();
    const float before = casing->mHealth;
    // The shot sits on the projectile's position with speed 0 and damage 10, and hitBy() is called
    // directly, so the result doesn't depend on the scene's own collision pass.
    TestShot shot(projectile->mX, projectile->mY, 270, 0, 10);
    projectile->hitBy(&shot);
    EXPECT_FLOAT_EQ(casing->mHealth, before - 10);
    // The sprite part lies under the same shot but must not flash: a tint of 0 shows that the hit
    // passed it by.
    EXPECT_FLOAT_EQ(projectile->findPart("projectile-spr")->mTint, 0.0f);
    EXPECT_TRUE(shot.mExplode);
}

TEST_F(ProjectileTest, FileWithoutClosedCasingIsRemovedAtOnce)
{
    // The file has to be replaced before the drop, because the parts are read while the projectile
    // is spawned. This one has a single part under another name, so there is no closed casing to
    // find.
    folder().writeText("data\\config\\enemy\\projectile.xml", R"(<root>
  <part name="projectile" type="sprite" head="1" health="40" x="0" y="0"><poly x="0,84,84,0" y="0,0,100,100"/></part>
</root>)");
    auto projectile = drop();
    projectile->process();
    EXPECT_TRUE(projectile->mDead);
}

class MineTest : public CarrierTest
{
};

// An entry that is empty, not a number or too large counts as a gap of 0 but still yields a mine
// time, so "2,,1" gives 2, 2 and 3. An empty list yields none.
TEST_F(MineTest, ScheduleGapsAddUpAndWhatIsNotANumberAddsNothing)
{
    struct Case
    {
        const char* text;
        std::vector<float> times;
    };
    const Case cases[] = {
        {"2,3,1.5", {2, 5, 6.5f}}, {"", {}}, {"2,,1", {2, 2, 3}}, {"x,1", {0, 1}}, {"1e999,1", {0, 1}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Miner::mineTimes(c.text), c.times) << c.text;
}

TEST_F(MineTest, MinerLaysMinesAtTheListedMoments)
{
    EnemyDescription description = wave("miner", 40, 160);
    description.mCurve = "14\\miner";
    // The gaps 2, 3 and 1.5 mean mines at 2, 5 and 6.5 s.
    description.mEngine = "2,3,1.5";
    auto miner = spawn<Miner>(description);
    std::vector<float> laid;
    std::size_t mines = 0;
    // 1800 frames of 0.004 s are 7.2 s, enough to pass the last mine at 6.5 s and to notice a
    // fourth one. Counting from 1 makes frame * 0.004 the time at the end of the frame.
    for (int frame = 1; frame <= 1800; ++frame) {
        runFrame();
        std::size_t now = 0;
        // typeid matches the exact class, so the miner itself and anything derived from Mine stay
        // out of the count.
        for (const auto& enemy : mScene->mEnemies)
            now += typeid(*enemy) == typeid(Mine) ? 1 : 0;
        if (now > mines)
            laid.push_back(frame * 0.004f);
        // Keeping the highest count stops a mine that disappears from making a later, unchanged
        // count look like a new one. It relies on earlier mines still being listed when the next
        // is laid.
        mines = std::max(mines, now);
    }
    ASSERT_EQ(laid.size(), 3u);
    // The margin is just over three frames.
    EXPECT_NEAR(laid[0], 2.0f, 0.013f);
    EXPECT_NEAR(laid[1], 5.0f, 0.013f);
    EXPECT_NEAR(laid[2], 6.5f, 0.013f);
}

TEST_F(MineTest, BurstIsARingOfThirteenDebris)
{
    auto mine = std::make_shared<Mine>("mine");
    mScene->addEnemy(mine);
    mine->setPosition(300, 200);
    const std::size_t before = mScene->mEnemyShots.size();
    // A mine with health left ignores burst(), so the shot list must not grow. The same call works
    // once the health is 0.
    mine->burst();
    EXPECT_EQ(mScene->mEnemyShots.size(), before);
    mine->mHealth = 0;
    mine->burst();
    ASSERT_EQ(mScene->mEnemyShots.size(), before + 13);
    int k = 0;
    // The ring is appended behind the shots already there, so the walk starts at the old size and
    // k is the place in the ring.
    for (auto shot = std::next(mScene->mEnemyShots.begin(), static_cast<long>(before)); shot != mScene->mEnemyShots.end();
         ++shot, ++k) {
        auto* debris = dynamic_cast<Shot3*>(*shot);
        ASSERT_NE(debris, nullptr);
        // 360 / 13 is 27.692308 degrees; the ring starts at 0 and its last piece, k = 12, flies at
        // about 332.3.
        EXPECT_NEAR(debris->mAngle, 27.692308f * k, 0.001f) << k;
        EXPECT_FLOAT_EQ(debris->mDamage, 7.0f);
        EXPECT_FLOAT_EQ(debris->mSpeed, 350.0f);
        EXPECT_FLOAT_EQ(debris->mSpinRate, 0.0f);
        EXPECT_FLOAT_EQ(debris->mX, 300.0f);
    }
}

// A mine starts with 15 health: 5 damage leaves 10 and a flash, 15 damage leaves nothing and it
// bursts inside hitBy(). The lingering count rises in the constructor and falls in the destructor.
TEST_F(MineTest, HitsFlashOrBurstAndMinesLinger)
{
    const int lingering = LevelWorld::instance()->mLingeringEnemies;
    auto strong = std::make_shared<Mine>("mine");
    auto weak = std::make_shared<Mine>("mine");
    EXPECT_EQ(LevelWorld::instance()->mLingeringEnemies, lingering + 2);
    for (const auto& mine : {strong, weak}) {
        mScene->addEnemy(mine);
        mine->setPosition(200, 200);
    }
    EXPECT_FALSE(strong->mHomingTarget);
    EXPECT_FLOAT_EQ(strong->mRadius, 32.0f / 2.5f);
    const std::size_t before = mScene->mEnemyShots.size();
    TestShot five(200, 200, 270, 0, 5);
    weak->hitBy(&five);
    EXPECT_FLOAT_EQ(weak->mHealth, 10.0f);
    // Flashed red at once.
    EXPECT_EQ(weak->mStateAnimations[0]->GetColor(), 0xFFFF0000u);
    EXPECT_EQ(mScene->mEnemyShots.size(), before);
    TestShot fifteen(200, 200, 270, 0, 15);
    strong->hitBy(&fifteen);
    EXPECT_EQ(mScene->mEnemyShots.size(), before + 13);
    EXPECT_TRUE(strong->isDead());
    // The scene shares ownership, so its list and both local pointers must let go before the mines
    // are destroyed and the count drops back.
    mScene->mEnemies.clear();
    strong.reset();
    weak.reset();
    EXPECT_EQ(LevelWorld::instance()->mLingeringEnemies, lingering);
}

TEST_F(MineTest, AMineAShotBurstDoesNotBurstAgainWhenItsTimerRunsOut)
{
    auto mine = std::make_shared<Mine>("mine");
    mScene->addEnemy(mine);
    mine->setPosition(200, 200);
    const std::size_t before = mScene->mEnemyShots.size();
    TestShot fifteen(200, 200, 270, 0, 15);
    mine->hitBy(&fifteen);
    ASSERT_EQ(mScene->mEnemyShots.size(), before + 13);
    // The timer's event is sent by hand to a mine that is already dead but still held, which is
    // what happens when it runs out before the mine is removed.
    mine->onAction("mine-explode");
    EXPECT_EQ(mScene->mEnemyShots.size(), before + 13);
    // A live one bursts on its timer.
    auto timed = std::make_shared<Mine>("mine");
    mScene->addEnemy(timed);
    // This mine has full health, at which burst() alone does nothing, yet the timer event still
    // brings its 13 pieces: 13 + 13 = 26.
    timed->onAction("mine-explode");
    EXPECT_EQ(mScene->mEnemyShots.size(), before + 26);
}

TEST_F(MineTest, CapturedMineNeverBurstsAndAMineWithoutListsQueuesItsDebris)
{
    auto mine = std::make_shared<Mine>("mine");
    mScene->addEnemy(mine);
    mine->setPosition(500, 300);
    // Capture swaps the behaviour and takes away the modifier that carries the explosion timer, so
    // the event can no longer arrive.
    mine->onBlackHole(500, 600);
    EXPECT_EQ(mine->getBehaviourName(), "wayblackhole");
    EXPECT_EQ(mine->findModifierById("mine-explode"), nullptr);
    // A mine a teleporting shot left, before the level hands it lists.
    auto loose = std::make_shared<Mine>("mine-round");
    loose->mHealth = 0;
    const std::size_t pending = LevelWorld::instance()->mPendingEnemyShots.size();
    // Without a scene list to write to, the ring goes to the level's pending shots instead of
    // being lost.
    loose->burst();
    EXPECT_EQ(LevelWorld::instance()->mPendingEnemyShots.size(), pending + 13);
}

TEST_F(MineTest, TeleportingShotLeavesARealMine)
{
    auto* shot = new Shot5("turret4-body", 500, 0, 90);
    // At 2000 px/s a frame covers 8 px, so the 100 px are reached after about 13 frames, well
    // within the 100 allowed below.
    shot->setSpeed(2000);
    shot->mTeleportDistance = 100;
    mScene->mEnemyShots.push_back(shot);
    std::shared_ptr<AbstractEnemy> released;
    for (int frame = 0; frame < 100 && !released; ++frame) {
        runFrame();
        for (const auto& enemy : mScene->mEnemies)
            released = typeid(*enemy) == typeid(Mine) ? enemy : released;
    }
    ASSERT_NE(released, nullptr);
    EXPECT_FLOAT_EQ(released->mHealth, Mine::kHealth);
    EXPECT_EQ(released->mExplosionName, "mine-explosion");
}

class CargoTest : public CarrierTest
{
protected:
    // The hit tests read mX, mY and the origin after these two seconds, with no frame between
    // reading and hitting, so the moving cargo can't drift out from under a shot.
    std::shared_ptr<Cargo> fly()
    {
        EnemyDescription description = wave("cargo", 100, 70);
        description.mCurve = "14\\cargo";
        auto cargo = spawn<Cargo>(description);
        runSeconds(2.0f);
        return cargo;
    }

    // Counts exact WaveWeapon objects; the dynamic_cast comes first so that typeid isn't applied
    // to a null pointer. Comparing floats with == holds because a blast is made at the cargo's own
    // position and no frame runs before the count.
    static int blastsAt(float x, float y)
    {
        int blasts = 0;
        for (AbstractWeapon* shot : pendingPlayerShots()) {
            blasts += dynamic_cast<WaveWeapon*>(shot) && typeid(*shot) == typeid(WaveWeapon) && shot->mX == x &&
                              shot->mY == y
                          ? 1
                          : 0;
        }
        return blasts;
    }
};

// The cargo's own health is -1 from the start; damage is carried by its parts, and a part counts
// as shot down at exactly 0 too.
TEST_F(CargoTest, EachPartShotDownReleasesOneBlastAtTheCentre)
{
    auto cargo = fly();
    EXPECT_FLOAT_EQ(cargo->mHealth, -1.0f);
    EXPECT_FALSE(cargo->mBonus);
    AbstractPart* crate = cargo->findPart("crate-1");
    AbstractPart* hull = cargo->findPart("cargo-hull");
    // A crate on the hull: the first shot hurts both, the crate goes.
    TestShot first(cargo->originX() + 36, cargo->originY() + 40, 270, 0, 40);
    cargo->hitBy(&first);
    EXPECT_FLOAT_EQ(crate->mHealth, 0.0f);
    EXPECT_FLOAT_EQ(hull->mHealth, 260.0f);
    EXPECT_EQ(blastsAt(cargo->mX, cargo->mY), 1);
    // Below 0 a part is not hit again.
    crate->mHealth = -1;
    TestShot second(cargo->originX() + 36, cargo->originY() + 40, 270, 0, 40);
    cargo->hitBy(&second);
    EXPECT_FLOAT_EQ(crate->mHealth, -1.0f);
    EXPECT_EQ(blastsAt(cargo->mX, cargo->mY), 1);
    // Both at once: two blasts.
    AbstractPart* crate2 = cargo->findPart("crate-2");
    crate2->mHealth = 5;
    hull->mHealth = 5;
    TestShot third(cargo->originX() + 84, cargo->originY() + 40, 270, 0, 10);
    cargo->hitBy(&third);
    EXPECT_EQ(blastsAt(cargo->mX, cargo->mY), 3);
    // Each destroyed part with an explosion asks for a bonus.
    const int requests = mScene->mBonusCreator.mRequests;
    cargo->process();
    // Crate 1, crate 2 and the hull are all below 0 by now; at least two of them must have asked.
    EXPECT_GE(mScene->mBonusCreator.mRequests, requests + 2);
}

TEST_F(CargoTest, NuclearRingThatClaimsTheCargoSkipsThePartTest)
{
    auto cargo = fly();
    auto* ring = new NuclearWeapon("blast-wave-04", cargo->mX, cargo->mY);
    // The ring is not handed to the scene, so the test owns and deletes it.
    std::unique_ptr<AbstractWeapon> owned(ring);
    const int parts = static_cast<int>(cargo->getParts().size());
    const float crateHealth = cargo->findPart("crate-1")->mHealth;
    cargo->hitBy(ring);
    // One blast per visible part the ring reached; the parts lost the ring's
    // damage once, not a second time through the part test.
    EXPECT_EQ(blastsAt(cargo->mX, cargo->mY), parts);
    EXPECT_FLOAT_EQ(cargo->findPart("crate-1")->mHealth, crateHealth - ring->mDamage);
}

TEST_F(CargoTest, BlastsAreNotForOtherComposites)
{
    auto cargo = fly();
    cargo->releaseBlastWave();
    ASSERT_EQ(blastsAt(cargo->mX, cargo->mY), 1);
    // Textures are compared instead of sprites, because the weapon may hold a sprite object of its
    // own.
    EXPECT_EQ(static_cast<WaveWeapon*>(pendingPlayerShots().back())->getSprite()->GetTexture(),
              ResourceManager::instance()->getSprite("blast-wave-04")->GetTexture());
}

}  // namespace

namespace {

// Missing files, curves and looks: the loaders' and the resource manager's
// fatal lines, naming what is missing.
class CarrierBadInputTest : public CarrierTest
{
protected:
    // The fatal report's message and the lines just before it (the loader
    // names the file in the line before its fatal one).
    template <class F>
    std::string fatalReport(F f)
    {
        // When f ends without a fatal line the result is empty, so a caller's search for a name
        // fails instead of matching an older log line.
        const std::string last = fatalMessage(f);
        const auto messages = logMessages();
        // The size is unsigned, so subtracting 2 from a shorter log would wrap round.
        const std::size_t from = messages.size() >= 2 ? messages.size() - 2 : 0;
        std::string text;
        for (std::size_t i = from; i < messages.size(); ++i)
            text += messages[i] + "\n";
        return last.empty() ? last : text;
    }
};

TEST_F(CarrierBadInputTest, MissingCurvesPartFilesAndLooksAreFatalNamingThem)
{
    EnemyDescription cargo = wave("cargo", 100, 70);
    cargo.mCurve = "14\\no-such-curve";
    const std::string missingCurve = fatalReport([&] { spawn<Cargo>(cargo); });
    EXPECT_NE(missingCurve.find("no-such-curve"), std::string::npos) << missingCurve;
    // The steps build on each other: first the file is gone, then it is written again with the
    // resources unloaded, so loading gets past the file and stops at the missing look.
    folder().remove("data\\config\\enemy\\projectile.xml");
    const std::string missingFile = fatalReport([&] { spawn<Projectile>(wave("projectile", 60, 220)); });
    EXPECT_NE(missingFile.find("projectile.xml"), std::string::npos) << missingFile;
    // Without mission 2's resources the first look each needs is missing.
    const std::string path = "data\\config\\levels\\level-02-resource.xml";
    ResourceManager::instance()->unload(path);
    folder().writeText("data\\config\\enemy\\projectile.xml", R"(<root>
  <part name="projectile-basis-close" type="sprite" head="1" health="60" x="0" y="0" explosion="projectile-explosion">
    <poly x="0,84,84,0" y="0,0,100,100"/></part>
</root>)");
    const std::string missingPart = fatalMessage([&] { spawn<Projectile>(wave("projectile", 60, 220)); });
    EXPECT_NE(missingPart.find("projectile-basis-close"), std::string::npos) << missingPart;
    const std::string missingMine = fatalMessage([&] { Mine mine("mine"); });
    EXPECT_NE(missingMine.find("mine"), std::string::npos) << missingMine;
    // The resource manager is a shared instance, so the resources must be back before other tests
    // run.
    ResourceManager::instance()->load(path);
}

}  // namespace

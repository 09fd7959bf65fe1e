// The final battle's director on the test scene with mission 14's demo
// files: its steps wait for an empty sky and an empty wave list, the handled
// steps, the weapons system's report and Boss9 with its stones, the portal
// one pass after the sky is cleared, and a director nothing can hit, pull or
// remove. Also the empty-sky count it shares with the hangar boss.

#include "carrier_support.h"

#include "enemy/enemy.h"
#include "enemy/enemydescription.h"
#include "enemy/mitehangar.h"
#include "enemy/portalhole.h"
#include "enemy/sequenceenemy.h"
#include "enemy/stone.h"
#include "enemy/part/abstractpart.h"
#include "hge/hgeanim.h"
#include "hge/hgeparticle.h"
#include "hge/hgesprite.h"
#include "level/emptysky.h"
#include "level/user.h"
#include "helper/utilsgeometry.h"
#include "levelworld.h"
#include "resourcemanager.h"
#include "modifier/timermodifier.h"
#include "scene/testshot.h"
#include "platform/weaponssystem.h"

#include <memory>
#include <string>
#include <vector>

namespace {

class DirectorTest : public CarrierTest
{
protected:
    DirectorTest() { mResourceFile = "data\\config\\levels\\level-14-resource.xml"; }

    void TearDown() override
    {
        // The test scene does not run its waves: what the director queued
        // there is freed here.
        if (mScene)
            clearWaves();
        CarrierTest::TearDown();
    }

    void clearWaves()
    {
        for (EnemyDescription* wave : mScene->mWaves)
            EnemyDescription::deleteWave(wave);
        mScene->mWaves.clear();
    }

    static EnemyDescription* step(const std::string& name)
    {
        auto* description = new EnemyDescription();
        description->mName = name;
        description->mSprite = "stone-01";
        description->mHealth = 5.0f;
        description->mAngle = 90.0f;
        description->mInterval = 1.0f;
        description->mDuration = 2.0f;
        return description;
    }

    // The director copies its steps: the caller's are freed at once, as the
    // level frees the wave that spawned it.
    std::shared_ptr<SequenceEnemy> spawnDirector(std::vector<EnemyDescription*> steps)
    {
        EnemyDescription wave;
        wave.mName = "sequence-enemy";
        wave.mChildren = steps;
        auto director = spawn<SequenceEnemy>(wave);
        for (EnemyDescription* each : steps)
            EnemyDescription::deleteWave(each);
        return director;
    }

    // A plain enemy that keeps the sky busy until it is marked dead.
    std::shared_ptr<Enemy> blocker()
    {
        auto enemy = std::make_shared<Enemy>();
        enemy->setSprite("enemy-dart");
        enemy->setPosition(500.0f, 300.0f);
        enemy->mHealth = 1000.0f;
        mScene->addEnemy(enemy);
        return enemy;
    }

    static WeaponsSystem* pendingWeaponsSystem()
    {
        for (AbstractPlatform* platform : LevelWorld::instance()->mPendingPlatforms) {
            if (auto* system = dynamic_cast<WeaponsSystem*>(platform))
                return system;
        }
        return nullptr;
    }

    static bool removePending(AbstractPlatform* platform)
    {
        PlatformList& pending = LevelWorld::instance()->mPendingPlatforms;
        const auto before = pending.size();
        pending.remove(platform);
        return pending.size() + 1 == before;
    }

    // The director's only step, the weapons system, 10 s in: taken from the
    // level's pending list with the sky cleared, as the level does once it
    // is gone; null when it never came.
    WeaponsSystem* takeWeaponsSystemOfLoneStep(std::shared_ptr<SequenceEnemy>& director)
    {
        director = spawnDirector({step("weapons-system")});
        runSeconds(10.1f);
        WeaponsSystem* system = pendingWeaponsSystem();
        clearWaves();
        return system && removePending(system) ? system : nullptr;
    }

    template <class T>
    int count() const
    {
        int found = 0;
        for (const auto& enemy : mScene->mEnemies)
            found += dynamic_cast<const T*>(enemy.get()) ? 1 : 0;
        return found;
    }
};

TEST_F(DirectorTest, StartsAfterTenSecondsAndRunsEachStepOnlyOnAnEmptySky)
{
    EnemyDescription* group = step("stone");
    group->mChildren.push_back(step("stone"));
    group->mChildren.back()->mDelay = 30.0f;
    auto director = spawnDirector({step("distract-ship"), group, step("weapons-system")});
    auto busy = blocker();

    runSeconds(9.9f);
    EXPECT_FALSE(director->isStarted());
    runSeconds(0.2f);
    EXPECT_TRUE(director->isStarted());
    // Another enemy in the sky: nothing starts.
    runSeconds(1.0f);
    EXPECT_EQ(director->stepsLeft(), 3u);
    EXPECT_TRUE(mScene->mWaves.empty());

    // Gone: the distract ships' wave goes into the wave list as it is.
    busy->mDead = true;
    runSeconds(0.1f);
    EXPECT_EQ(director->stepsLeft(), 2u);
    ASSERT_EQ(mScene->mWaves.size(), 1u);
    EXPECT_EQ(mScene->mWaves.front()->mName, "distract-ship");
    // While it is pending the next step waits.
    runSeconds(1.0f);
    EXPECT_EQ(director->stepsLeft(), 2u);

    // The wave has ended: the group starts at once, its follow-up wave beside it.
    clearWaves();
    runSeconds(0.1f);
    EXPECT_EQ(director->stepsLeft(), 1u);
    EXPECT_EQ(count<Stone>(), 1);
    ASSERT_EQ(mScene->mWaves.size(), 1u);
    EXPECT_FLOAT_EQ(mScene->mWaves.front()->mDelay, 30.0f);
    // The group shot down, the follow-up wave still holds the next step.
    for (const auto& enemy : mScene->mEnemies) {
        if (enemy.get() != director.get())
            enemy->mDead = true;
    }
    runSeconds(1.0f);
    EXPECT_EQ(director->stepsLeft(), 1u);
    EXPECT_EQ(pendingWeaponsSystem(), nullptr);

    clearWaves();
    runSeconds(0.1f);
    EXPECT_EQ(director->stepsLeft(), 0u);
    WeaponsSystem* system = pendingWeaponsSystem();
    ASSERT_NE(system, nullptr);
    EXPECT_FLOAT_EQ(system->mX, 184.0f);
    EXPECT_FLOAT_EQ(system->mY, -512.0f);
    EXPECT_FLOAT_EQ(system->mSpeed, 15.0f);
    EXPECT_FLOAT_EQ(system->findPart("vulcan-up")->mHealth, 60.0f);
    EXPECT_EQ(director->weaponsSystem(), system);
    // Its stones: five seconds after a 5 s delay, one every 1.5 s.
    ASSERT_EQ(mScene->mWaves.size(), 1u);
    const EnemyDescription& stones = *mScene->mWaves.front();
    EXPECT_EQ(stones.mName, "stone");
    EXPECT_EQ(stones.mSprite, "enemy-damaged2");
    EXPECT_FLOAT_EQ(stones.mDelay, 5.0f);
    EXPECT_FLOAT_EQ(stones.mDuration, 5.0f);
    EXPECT_FLOAT_EQ(stones.mInterval, 1.5f);
    EXPECT_FLOAT_EQ(stones.mHealth, 14.0f);
    EXPECT_FLOAT_EQ(stones.mAngle, 110.0f);
    EXPECT_FLOAT_EQ(stones.mScale, 0.7f);
    EXPECT_FLOAT_EQ(stones.mClock, 0.0f);
    EXPECT_FLOAT_EQ(stones.mSpawnTimer, 0.0f);
    ASSERT_TRUE(removePending(system));
    delete system;
}

TEST_F(DirectorTest, TheCarrierStepPlacesAMiteHangarAboveTheScreenAndLetsItArrive)
{
    auto director = spawnDirector({step("mite")});
    runSeconds(10.1f);
    EXPECT_EQ(director->phase(), SequenceEnemy::kMiteStep);
    std::shared_ptr<MiteHangar> mite;
    for (const auto& enemy : mScene->mEnemies) {
        if (auto found = std::dynamic_pointer_cast<MiteHangar>(enemy))
            mite = found;
    }
    ASSERT_NE(mite, nullptr);
    EXPECT_NE(mite->findModifierById("arrive-mite"), nullptr);
    // 450 px down at 200 px/s, then it sways on its ellipse.
    runSeconds(2.4f);
    EXPECT_EQ(mite->findModifierById("arrive-mite"), nullptr);
    EXPECT_GT(mite->mY, 100.0f);
}

// A mission that ends while the weapons system flies (a checkpoint restart)
// deletes it after the level is gone: nobody destroyed it, so the director
// neither logs its end nor schedules Boss9.
TEST_F(DirectorTest, AWeaponsSystemDeletedWithItsMissionIsNoDestruction)
{
    std::shared_ptr<SequenceEnemy> director;
    WeaponsSystem* system = takeWeaponsSystemOfLoneStep(director);
    ASSERT_NE(system, nullptr);
    const int phase = director->phase();
    LevelWorld::instance()->clearLevel();
    delete system;
    EXPECT_EQ(director->phase(), phase);
    EXPECT_EQ(director->weaponsSystem(), nullptr);
    EXPECT_EQ(director->findModifierById("start-boss-9"), nullptr);
    for (const std::string& line : logLines())
        EXPECT_EQ(line.find("weapons system destroyed"), std::string::npos) << line;
}

TEST_F(DirectorTest, WeaponsSystemsEndBringsBossNineThenThePortalOnePassAfterTheSkyClears)
{
    std::shared_ptr<SequenceEnemy> director;
    WeaponsSystem* system = takeWeaponsSystemOfLoneStep(director);
    ASSERT_NE(system, nullptr);
    // The level deletes it once it is gone; it tells the director.
    delete system;
    EXPECT_EQ(director->phase(), SequenceEnemy::kWeaponsSystemDown);
    EXPECT_EQ(director->weaponsSystem(), nullptr);
    EXPECT_FLOAT_EQ(timer(*director, "start-boss-9"), 2.0f);

    runSeconds(2.1f);
    EXPECT_EQ(director->phase(), SequenceEnemy::kBoss9Scheduled);
    ASSERT_EQ(mScene->mWaves.size(), 2u);
    const float clock = mScene->mWaves.front()->mClock;
    const struct
    {
        const char* name;
        const char* sprite;
        float duration, interval, spawnTimer, health, angle, scale;
    } expected[] = {{"boss-9", "", 0.9f, 1.0f, 1.01f, 0.0f, 0.0f, 1.0f},
                    {"stone", "enemy-damaged3", 5.0f, 1.0f, 0.0f, 14.0f, 110.0f, 1.0f}};
    int i = 0;
    for (const EnemyDescription* wave : mScene->mWaves) {
        SCOPED_TRACE(expected[i].name);
        EXPECT_EQ(wave->mName, expected[i].name);
        EXPECT_EQ(wave->mSprite, expected[i].sprite);
        EXPECT_FLOAT_EQ(wave->mClock, clock);
        EXPECT_FLOAT_EQ(wave->mDelay, clock + 1.0f);
        EXPECT_FLOAT_EQ(wave->mDuration, expected[i].duration);
        EXPECT_FLOAT_EQ(wave->mInterval, expected[i].interval);
        EXPECT_FLOAT_EQ(wave->mSpawnTimer, expected[i].spawnTimer);
        EXPECT_FLOAT_EQ(wave->mHealth, expected[i].health);
        EXPECT_FLOAT_EQ(wave->mAngle, expected[i].angle);
        EXPECT_FLOAT_EQ(wave->mScale, expected[i].scale);
        ++i;
    }
    EXPECT_NEAR(clock, 12.1f, 0.05f);

    // Boss9 still flying: no change.
    auto boss = blocker();
    clearWaves();
    director->process();
    EXPECT_EQ(director->phase(), SequenceEnemy::kBoss9Scheduled);
    // The sky cleared: phase 4 now, the portal one pass later.
    mScene->mEnemies.remove(boss);
    director->process();
    EXPECT_EQ(director->phase(), SequenceEnemy::kSkyCleared);
    EXPECT_EQ(director->portal(), nullptr);
    director->process();
    EXPECT_EQ(director->phase(), SequenceEnemy::kPortalOpen);
    ASSERT_NE(director->portal(), nullptr);
    EXPECT_FLOAT_EQ(director->portal()->mX, 512.0f);
    EXPECT_FLOAT_EQ(director->portal()->mY, -256.0f);

    // The portal drawn: the hole, then the flame over it, both centred on
    // it at their scales (256-px frames), after the frame's update.
    director->update(0.0f);
    newScene();
    director->render();
    const HTEXTURE hole = ResourceManager::instance()->getAnimation("portal-hole")->GetTexture();
    const HTEXTURE flame = ResourceManager::instance()->getAnimation("portal-flame")->GetTexture();
    std::vector<const hgetest::DrawCall*> portalQuads;
    for (const hgetest::DrawCall& call : calls()) {
        if (call.tex == hole || call.tex == flame)
            portalQuads.push_back(&call);
    }
    ASSERT_EQ(portalQuads.size(), 2u);
    EXPECT_EQ(portalQuads[0]->tex, hole);
    EXPECT_EQ(portalQuads[1]->tex, flame);
    const float sizes[] = {256.0f * 2.0f, 256.0f * 2.7f};
    for (int q = 0; q < 2; ++q) {
        const hgetest::DrawCall& quad = *portalQuads[q];
        EXPECT_NEAR(quad.v[1].x - quad.v[0].x, sizes[q], 0.5f);
        EXPECT_NEAR((quad.v[0].x + quad.v[1].x) / 2.0f, 512.0f, 0.5f);
        EXPECT_NEAR((quad.v[0].y + quad.v[2].y) / 2.0f, -256.0f, 0.5f);
    }

    // The ship the portal takes, driven as the level drives it.
    auto user = std::make_unique<User>(nullptr);
    LevelWorld::instance()->mUser = user.get();
    pointShipAt(300.0f, 600.0f);
    const auto frameWithShip = [&] {
        runFrame();
        user->process();
        user->update(0.004f);
    };
    frameWithShip();
    EXPECT_FALSE(user->mAutopilot);

    // It comes down at 40 px/s and passes y 300 after 556 / 40 = 13.9 s;
    // then it stops and the ship's fly-in starts, once.
    float passed = -1.0f;
    for (int frame = 1; frame <= 4000 && passed < 0.0f; ++frame) {
        frameWithShip();
        if (director->portal()->mY > 300.0f)
            passed = static_cast<float>(frame + 1) * 0.004f;
    }
    EXPECT_NEAR(passed, 13.9f, 0.02f);
    EXPECT_EQ(director->phase(), SequenceEnemy::kShipEntering);
    EXPECT_TRUE(user->mAutopilot);
    EXPECT_TRUE(user->mAutopilotShield->mVisible);
    const float stopped = director->portal()->mY;
    // The shield fades in (255 / 400 s), then the ship flies to the portal's
    // centre at 300 px/s, shrinking by 0.5 a second, its engines stopped.
    float startDistance = -1.0f;
    for (int frame = 0; frame < 250; ++frame) {
        frameWithShip();
        if (startDistance < 0.0f && user->findModifierById("scale-user-end"))
            startDistance = Utils::distance(user->mX, user->mY, director->portal()->mX, director->portal()->mY);
    }
    ASSERT_GT(startDistance, 0.0f);
    EXPECT_FLOAT_EQ(director->portal()->mY, stopped);
    EXPECT_FLOAT_EQ(user->mEngineLeft->GetAge(), -2.0f);
    EXPECT_FLOAT_EQ(user->mEngineRight->GetAge(), -2.0f);
    EXPECT_LT(user->mScale, 1.0f);
    EXPECT_GT(user->mScale, 0.5f);
    const float scale = user->mScale;
    const float distance = Utils::distance(user->mX, user->mY, director->portal()->mX, director->portal()->mY);
    EXPECT_LT(distance, startDistance);
    // The shrinking ship drawn over the portal: its frame at its scale.
    newScene();
    director->render();
    user->render();
    const HTEXTURE ship = user->getAnimation(User::kFly)->GetTexture();
    const hgetest::DrawCall* shipQuad = nullptr;
    for (const hgetest::DrawCall& call : calls()) {
        if (call.tex == ship)
            shipQuad = &call;
    }
    ASSERT_NE(shipQuad, nullptr);
    EXPECT_NEAR(shipQuad->v[1].x - shipQuad->v[0].x, user->getFrameWidth() * scale, 1.0f);
    EXPECT_FALSE(director->hasFinished());
    LevelWorld::instance()->mUser = nullptr;
}

TEST_F(DirectorTest, TeardownInEitherOrderIsSafe)
{
    for (const bool directorFirst : {true, false}) {
        SCOPED_TRACE(directorFirst ? "director first" : "weapons system first");
        auto director = spawnDirector({step("weapons-system")});
        runSeconds(10.1f);
        WeaponsSystem* system = pendingWeaponsSystem();
        ASSERT_NE(system, nullptr);
        ASSERT_TRUE(removePending(system));
        clearWaves();
        mScene->mEnemies.remove(director);
        if (directorFirst) {
            director.reset();
            // Its link was cleared: the report goes nowhere.
            delete system;
        } else {
            delete system;
            EXPECT_EQ(director->phase(), SequenceEnemy::kWeaponsSystemDown);
            director.reset();
        }
    }
}

TEST_F(DirectorTest, NothingHitsPullsOrRemovesIt)
{
    auto director = spawnDirector({});
    EXPECT_FLOAT_EQ(director->mHealth, -1.0f);
    EXPECT_FLOAT_EQ(director->mX, -100.0f);
    EXPECT_FLOAT_EQ(director->mY, -100.0f);
    TestShot shot(director->mX, director->mY, 270, 0, 10);
    director->hitBy(&shot);
    EXPECT_FALSE(shot.mExplode);
    director->onBlackHole(director->mX, director->mY);
    director->setDead(true);
    // A minute with an empty queue: only the phase checks run.
    runSeconds(60.0f);
    EXPECT_FALSE(director->hasBehaviours());
    EXPECT_FALSE(director->mDead);
    EXPECT_EQ(count<SequenceEnemy>(), 1);
    EXPECT_EQ(director->phase(), SequenceEnemy::kSteps);
}

TEST_F(DirectorTest, EmptySkyCountLeavesOutTheAskerTheDirectorAndLingeringOnes)
{
    auto director = spawnDirector({});
    auto asker = blocker();
    auto other = blocker();
    LevelWorld* world = LevelWorld::instance();
    const struct
    {
        const AbstractEnemy* asker;
        int lingering;
        int busy;
    } rows[] = {
        {asker.get(), 0, 1}, {director.get(), 0, 2}, {nullptr, 0, 2}, {asker.get(), 1, 0}, {nullptr, 3, 0},
    };
    for (const auto& row : rows) {
        world->mLingeringEnemies = row.lingering;
        EXPECT_EQ(EmptySky::busyEnemies(row.asker), row.busy) << row.lingering;
    }
    world->mLingeringEnemies = 0;
    mScene->mEnemies.remove(other);
    EXPECT_TRUE(EmptySky::isClear(asker.get()));
    EXPECT_FALSE(EmptySky::isClear(director.get()));
}

TEST_F(DirectorTest, AStepWithoutACreatorIsFatalNamingIt)
{
    auto* bad = step("boss-10");
    bad->mSource = "data\\config\\levels\\level-14.xml";
    auto director = spawnDirector({bad});
    director->onAction("start-enemy");
    const std::string text = fatalMessage([&] { director->process(); });
    EXPECT_NE(text.find("\"boss-10\""), std::string::npos) << text;
    EXPECT_NE(text.find("level-14.xml"), std::string::npos) << text;
}

TEST_F(DirectorTest, AWeaponsSystemFileOfAnotherTypeIsFatalNamingFileAndType)
{
    folder().writeText("data\\config\\platforms\\weapons-system-ex.xml", R"(<root>
  <platform type="platform" id="weapons-system" sprite="weapons-system-deck"/>
</root>)");
    auto director = spawnDirector({step("weapons-system")});
    director->onAction("start-enemy");
    const std::string text = fatalMessage([&] { director->process(); });
    EXPECT_NE(text.find("weapons-system-ex.xml"), std::string::npos) << text;
    EXPECT_NE(text.find("\"platform\""), std::string::npos) << text;
}

}  // namespace

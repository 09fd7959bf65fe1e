/*
 * Checks the shared level context, LevelWorld, and the registry of object makers, ObjectFactory.
 * The fixture connects the context to lists of its own, so a test can queue objects through the
 * context and look at the lists directly. Queued objects wait until flushPending() or clearLevel()
 * moves them into those lists; with no list connected, a flush keeps them waiting while
 * clearLevel() deletes them. Most objects are fake addresses that must never be followed, and
 * counting classes take their place where deletion is tested.
 */
#include "gamefolder_fixture.h"

#include "levelworld.h"
#include "objectfactory.h"
#include "platform/abstractplatform.h"
#include "weapon/abstractweapon.h"
#include "explosion/explosion.h"

#include <cstdint>

namespace {

// Stand-ins for objects of the level: the context only moves pointers.
template <class T>
T* fake(std::uintptr_t id)
{
    // Small ids give distinct, non-null, aligned addresses, for example 10 becomes 160. They can
    // be stored and compared, but using or deleting one would touch memory that is not an object.
    return reinterpret_cast<T*>(id * 16);
}

class LevelWorldTest : public GameFolderTest
{
protected:
    void SetUp() override
    {
        GameFolderTest::SetUp();
        mWorld = LevelWorld::instance();
        // The context only stores addresses; the lists are members of the fixture and can still be
        // read after clearLevel() has dropped the pointers.
        mWorld->mEnemies = &mEnemies;
        mWorld->mGunShots = &mGunShots;
        mWorld->mExtraPlayerShots = &mExtraShots;
        mWorld->mEnemyShots = &mEnemyShots;
        mWorld->mExplosions = &mExplosions;
        mWorld->mBonuses = &mBonuses;
        mWorld->mPlatforms = &mPlatforms;
        mWorld->mSpawnedPlatforms = &mSpawned;
        mWorld->mWaves = &mWaves;
        mWorld->mLevelClock = &mClock;
        // Non-null values, so that the mission end test can see each of these pointers reset.
        mWorld->mLevel = fake<LevelState>(1);
        mWorld->mUiLevel = fake<UILevel>(2);
        mWorld->mUser = fake<User>(3);
        mWorld->mBonusTimer = fake<BonusTimer>(4);
        mWorld->mBonusCreator = fake<BonusCreator>(5);
    }

    LevelWorld* mWorld = nullptr;
    EnemyList mEnemies;
    WeaponList mGunShots;
    WeaponList mExtraShots;
    WeaponList mEnemyShots;
    ExplosionList mExplosions;
    BonusList mBonuses;
    PlatformList mPlatforms;
    PlatformList mSpawned;
    WaveList mWaves;
    float mClock = 0.0f;
};

TEST_F(LevelWorldTest, StartsEmptyWithFlagsOff)
{
    // Drops the context that SetUp() connected, so the next instance() builds a new one. mWorld is
    // stale from here on, which is why the checks use the new pointer.
    LevelWorld::destroy();
    LevelWorld* world = LevelWorld::instance();
    EXPECT_EQ(world, LevelWorld::instance());
    EXPECT_EQ(world->mLevel, nullptr);
    EXPECT_EQ(world->mGunShots, nullptr);
    EXPECT_EQ(world->mUser, nullptr);
    EXPECT_TRUE(world->mPendingPlayerShots.empty());
    EXPECT_EQ(world->mLingeringEnemies, 0);
    EXPECT_FALSE(world->mGodMode);
    EXPECT_FALSE(world->mAutoGenerate);
}

TEST_F(LevelWorldTest, FlushAppendsQueuedObjectsInOrderExactlyOnce)
{
    // Each shot list starts with one entry to show that a flush appends behind it and does not
    // replace it.
    mGunShots = {fake<AbstractWeapon>(1)};
    mEnemyShots = {fake<AbstractWeapon>(2)};
    mWorld->addPendingPlayerShot(fake<AbstractWeapon>(10));
    mWorld->addPendingPlayerShot(fake<AbstractWeapon>(11));
    mWorld->addPendingEnemyShot(fake<AbstractWeapon>(20));
    mWorld->addPendingPlatform(fake<AbstractPlatform>(30));

    mWorld->flushPending();
    EXPECT_EQ(mGunShots, (WeaponList{fake<AbstractWeapon>(1), fake<AbstractWeapon>(10), fake<AbstractWeapon>(11)}));
    EXPECT_EQ(mEnemyShots, (WeaponList{fake<AbstractWeapon>(2), fake<AbstractWeapon>(20)}));
    EXPECT_EQ(mSpawned, (PlatformList{fake<AbstractPlatform>(30)}));
    // The extra player list and the map's installations never take queued
    // objects.
    EXPECT_TRUE(mExtraShots.empty());
    EXPECT_TRUE(mPlatforms.empty());
    EXPECT_TRUE(mWorld->mPendingPlayerShots.empty());
    EXPECT_TRUE(mWorld->mPendingEnemyShots.empty());
    EXPECT_TRUE(mWorld->mPendingPlatforms.empty());

    // Nothing queued: nothing changes. Queued after a flush: the next one.
    mWorld->flushPending();
    EXPECT_EQ(mGunShots.size(), 3u);
    mWorld->addPendingPlayerShot(fake<AbstractWeapon>(12));
    // Queuing alone leaves the level's list as it was; the size changes only with the flush that
    // follows.
    EXPECT_EQ(mGunShots.size(), 3u);
    mWorld->flushPending();
    EXPECT_EQ(mGunShots.back(), fake<AbstractWeapon>(12));
    EXPECT_EQ(mGunShots.size(), 4u);
}

TEST_F(LevelWorldTest, ExplosionsJoinTheLevelListInOrder)
{
    mExplosions = {fake<Explosion>(1)};
    const ExplosionList made = {fake<Explosion>(2), fake<Explosion>(3)};
    mWorld->addExplosions(made);
    EXPECT_EQ(mExplosions, (ExplosionList{fake<Explosion>(1), fake<Explosion>(2), fake<Explosion>(3)}));
    // Only the pointers are copied over; the caller's list keeps its two entries.
    EXPECT_EQ(made.size(), 2u);
}

TEST_F(LevelWorldTest, MissionEndLeavesNoStalePointerAndLosesNothingQueued)
{
    // These differ from the values of a new context, so it shows whether clearLevel() leaves them
    // alone.
    mWorld->mGodMode = true;
    mWorld->mAutoGenerate = true;
    mWorld->mLingeringEnemies = 3;
    mWorld->addPendingPlayerShot(fake<AbstractWeapon>(10));
    mWorld->addPendingEnemyShot(fake<AbstractWeapon>(20));
    mWorld->addPendingPlatform(fake<AbstractPlatform>(30));

    // The queues have to be emptied into the lists before the list pointers are set to null. The
    // other way round, the queued objects would find no list and be deleted, which these fakes
    // would not survive.
    mWorld->clearLevel();
    // What was queued went to the lists the level frees.
    EXPECT_EQ(mGunShots, (WeaponList{fake<AbstractWeapon>(10)}));
    EXPECT_EQ(mEnemyShots, (WeaponList{fake<AbstractWeapon>(20)}));
    EXPECT_EQ(mSpawned, (PlatformList{fake<AbstractPlatform>(30)}));

    EXPECT_EQ(mWorld->mLevel, nullptr);
    EXPECT_EQ(mWorld->mLevelClock, nullptr);
    EXPECT_EQ(mWorld->mEnemies, nullptr);
    EXPECT_EQ(mWorld->mGunShots, nullptr);
    EXPECT_EQ(mWorld->mExtraPlayerShots, nullptr);
    EXPECT_EQ(mWorld->mEnemyShots, nullptr);
    EXPECT_EQ(mWorld->mExplosions, nullptr);
    EXPECT_EQ(mWorld->mBonuses, nullptr);
    EXPECT_EQ(mWorld->mPlatforms, nullptr);
    EXPECT_EQ(mWorld->mSpawnedPlatforms, nullptr);
    EXPECT_EQ(mWorld->mWaves, nullptr);
    EXPECT_EQ(mWorld->mUiLevel, nullptr);
    EXPECT_EQ(mWorld->mUser, nullptr);
    EXPECT_EQ(mWorld->mBonusTimer, nullptr);
    EXPECT_EQ(mWorld->mBonusCreator, nullptr);
    EXPECT_TRUE(mWorld->mPendingPlayerShots.empty());
    // The flags outlive the mission.
    EXPECT_TRUE(mWorld->mGodMode);
    EXPECT_TRUE(mWorld->mAutoGenerate);
    EXPECT_EQ(mWorld->mLingeringEnemies, 3);

    // Without a level, queued objects wait for the next one.
    mWorld->addPendingEnemyShot(fake<AbstractWeapon>(21));
    // With the enemy list pointer null, the flush leaves the shot in its queue.
    mWorld->flushPending();
    EXPECT_EQ(mWorld->mPendingEnemyShots.size(), 1u);
    mWorld->mPendingEnemyShots.clear();  // a fake: the world must not delete it
}

// Objects that count their deletions, to see that what no list takes is
// freed exactly once.
int gDeleted = 0;
// The context deletes through a pointer to the base class; the base destructor is virtual, so this
// one runs and counts.
struct CountedShot : AbstractWeapon
{
    ~CountedShot() override { ++gDeleted; }
};
struct CountedPlatform : AbstractPlatform
{
    ~CountedPlatform() override { ++gDeleted; }
};
struct CountedExplosion : Explosion
{
    CountedExplosion() : Explosion(0.0f, 0.0f) {}
    ~CountedExplosion() override { ++gDeleted; }
};

TEST_F(LevelWorldTest, WithoutALevelWhatNoListTakesIsDeleted)
{
    mWorld->clearLevel();
    // The counter is global, so it starts again here, after the first clearLevel() has
    // disconnected the lists.
    gDeleted = 0;
    mWorld->addPendingPlayerShot(new CountedShot);
    mWorld->addPendingEnemyShot(new CountedShot);
    mWorld->addPendingPlatform(new CountedPlatform);
    // Unlike flushPending(), ending the level does not leave objects waiting: the two shots and
    // the platform are deleted, which makes 3.
    mWorld->clearLevel();
    EXPECT_EQ(gDeleted, 3);
    EXPECT_TRUE(mWorld->mPendingPlayerShots.empty());
    EXPECT_TRUE(mWorld->mPendingEnemyShots.empty());
    EXPECT_TRUE(mWorld->mPendingPlatforms.empty());

    const ExplosionList made = {new CountedExplosion, new CountedExplosion};
    // Explosions have no queue to wait in, so without a list both are deleted at once: 3 + 2 = 5.
    // The pointers left in the caller's list must not be used afterwards.
    mWorld->addExplosions(made);
    EXPECT_EQ(gDeleted, 5);

    // Still queued when the context goes: freed with it.
    mWorld->addPendingEnemyShot(new CountedShot);
    LevelWorld::destroy();
    EXPECT_EQ(gDeleted, 6);
}

TEST(ObjectFactory, MapsStartEmptyAndStaySeparate)
{
    ObjectFactory factory;
    EXPECT_TRUE(factory.getPlatforms().empty());
    EXPECT_TRUE(factory.getEnemies().empty());
    EXPECT_TRUE(factory.getGuns().empty());
    EXPECT_TRUE(factory.getShots().empty());

    // Makers without captures convert to plain function pointers, so they can be compared with ==.
    // They are only stored and looked up here, never called.
    const ObjectFactory::MakeEnemy first = [] { return fake<AbstractEnemy>(1); };
    const ObjectFactory::MakeEnemy second = [] { return fake<AbstractEnemy>(2); };
    factory.addEnemy("mite", first);
    EXPECT_EQ(factory.findEnemy("mite"), first);
    // The same name in the other three maps must stay unknown; a failed lookup returns null.
    EXPECT_EQ(factory.findGun("mite"), nullptr);
    EXPECT_EQ(factory.findPlatform("mite"), nullptr);
    EXPECT_EQ(factory.findShot("mite"), nullptr);
    // A later registration replaces; a failed lookup adds nothing.
    factory.addEnemy("mite", second);
    EXPECT_EQ(factory.findEnemy("mite"), second);
    EXPECT_EQ(factory.findEnemy("gnat"), nullptr);
    // A lookup that inserted missing names, as operator[] of a standard map does, would give 2
    // here.
    EXPECT_EQ(factory.getEnemies().size(), 1u);
    EXPECT_TRUE(factory.getGuns().empty());
}

TEST(ObjectFactory, TheRegistryIsMadeAndFilledOnce)
{
    // Earlier tests may have left a registry behind; starting without one makes instance() build
    // and fill it.
    ObjectFactory::destroy();
    ObjectFactory* factory = ObjectFactory::instance();
    // Counted before the extra entry goes in, to compare with the rebuilt registry below.
    const std::size_t enemies = factory->getEnemies().size();
    // A marker: it must survive another instance() call, which proves that nothing was rebuilt,
    // and be gone after destroy().
    factory->addEnemy("test-only", [] { return fake<AbstractEnemy>(1); });
    EXPECT_EQ(ObjectFactory::instance(), factory);
    EXPECT_NE(factory->findEnemy("test-only"), nullptr);

    ObjectFactory::destroy();
    // The old pointer is no longer valid, so the registry is fetched again.
    EXPECT_EQ(ObjectFactory::instance()->findEnemy("test-only"), nullptr);
    EXPECT_EQ(ObjectFactory::instance()->getEnemies().size(), enemies);
    // Leaves no registry to later tests.
    ObjectFactory::destroy();
}

}  // namespace

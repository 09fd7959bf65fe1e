// The shipped missions read, when they load, every file that their waves,
// installations, bosses, director and bonuses read while they run: with the
// description folders taken off the disk after the load, each installation
// the level places and the ships it sends, each wave with its follow-ups and
// curves, each boss with its parts, children and launches, the director's
// steps (the mite hangar, the random enemies, the weapons system and the
// Boss9 after it), the level's random enemies and the allied turret of the
// turret bonus are built all the same.
#include "shipped_platform_support.h"

#include "bonus/bonuscreator.h"
#include "enemy/boss9.h"
#include "enemy/bosshangar.h"
#include "enemy/enemydescription.h"
#include "enemy/mitehangar.h"
#include "enemy/sequenceenemy.h"
#include "bonus/bonus.h"
#include "brief/itemdata.h"
#include "helper/enemycreator.h"
#include "level/levelfiles.h"
#include "platform/factory02.h"
#include "platform/hangar.h"
#include "platform/turret5.h"
#include "platform/weaponssystem.h"
#include "resourcemanager.h"
#include "state/levelstate.h"

#include <pugixml.hpp>

#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

constexpr int kShippedMissions = 14;

// What a mission's run builds from files, by kind, and the missions that
// built each kind.
struct ShippedBuilds
{
    std::set<int> withChildren;
    std::set<int> withShips;
    std::set<int> withDirector;
    std::set<int> withTurretBonus;
    int enemies = 0;
};

class ShippedChildrenTest : public ShippedPlatformTest
{
protected:
    // A mission that failed leaves its level: gone before the world is.
    void TearDown() override
    {
        mLevel.reset();
        LevelWorld::instance()->mLevelFiles = nullptr;
        ShippedPlatformTest::TearDown();
    }

    // Every folder of descriptions the level reads from while it runs.
    static constexpr const char* kFolders[] = {"platforms", "enemy", "curve", "engine", "shapes"};

    void takeFoldersAway()
    {
        const std::filesystem::path config = folder().path() / "data" / "config";
        for (const char* name : kFolders)
            std::filesystem::rename(config / name, folder().path() / (std::string(name) + "-away"));
    }

    void bringFoldersBack()
    {
        const std::filesystem::path config = folder().path() / "data" / "config";
        for (const char* name : kFolders)
            std::filesystem::rename(folder().path() / (std::string(name) + "-away"), config / name);
    }

    // The placement's installation and the ships it sends; true when it
    // builds children.
    bool buildPlacement(const PlatformPlacement& placement)
    {
        const std::string type =
            placement.mDescription->child("root").child("platform").attribute("type").as_string();
        std::unique_ptr<AbstractPlatform> platform = PlatformCreator::create(placement);
        wire(*platform, mUser.get());
        mPlatforms.push_back(platform.release());
        sendShips(*mPlatforms.back());
        return !PlatformCreator::childrenOfInstallation(type).installations.empty();
    }

    // Makes the installation send what it sends at its launch: true for
    // one that sends ships.
    bool sendShips(AbstractPlatform& platform)
    {
        const std::size_t before = mEnemies.size();
        if (auto* system = dynamic_cast<WeaponsSystem*>(&platform)) {
            system->onAction("start-fly");
        } else if (dynamic_cast<Hangar*>(&platform)) {
            platform.onAction("fly");
        } else if (dynamic_cast<Factory02*>(&platform)) {
            platform.onActionParams(std::make_unique<AppearanceParams>(AppearanceParams{{"actionId", "start-fly"}}));
        } else {
            return false;
        }
        if (mEnemies.size() > before)
            ++mShipsSent;
        return true;
    }

    // The wave's enemies with what they launch and fly later, then its
    // follow-ups: a director's steps as the director runs them.
    void buildWave(const EnemyDescription& wave, bool step)
    {
        const std::string& name = wave.mName;
        if (step && name == SequenceEnemy::kMiteHangarStep) {
            auto carrier = std::make_shared<MiteHangar>();
            carrier->init(EnemyDescription());
            mEnemies.push_back(carrier);
        } else if (step && name == SequenceEnemy::kWeaponsSystemStep) {
            auto director = std::make_shared<SequenceEnemy>();
            director->startWeaponsSystem();
            mEnemies.push_back(director);
            for (AbstractPlatform* pending : LevelWorld::instance()->mPendingPlatforms)
                sendShips(*pending);
            EnemyDescription boss;
            boss.mName = Boss9::kType;
            buildWave(boss, false);
        } else if (step && name == SequenceEnemy::kRandomStep) {
            buildRandomEnemies();
        } else {
            EnemyDescription copy(wave);
            copy.mChildren.clear();
            EnemyList built = EnemyCreator::createEnemies(copy);
            mBuilds.enemies += static_cast<int>(built.size());
            for (const auto& enemy : built)
                launch(*enemy);
            mEnemies.splice(mEnemies.end(), built);
            // A curve flown after the first, at a later phase.
            if (!wave.mCurveEx.empty()) {
                bool cycle = false;
                bool rotate = false;
                EnemyCreator::loadCurve(wave.mCurveEx, cycle, rotate);
            }
        }
        for (const EnemyDescription* child : wave.mChildren)
            buildWave(*child, name == SequenceEnemy::kType);
    }

    // A boss's launches: the hangar's plasmer and mite carrier.
    void launch(AbstractEnemy& enemy)
    {
        if (auto* hangar = dynamic_cast<BossHangar*>(&enemy)) {
            hangar->onAction("scale");
            hangar->onAction("show-mite-end");
            ++mShipsSent;
        }
    }

    // Every template of the level's random enemies, a distract ship's on
    // each stock curve.
    void buildRandomEnemies()
    {
        for (const auto& [group, behaviours] : mLevel->mDescriptionEnemyMap) {
            for (const auto& [behaviour, pattern] : behaviours) {
                const int curves = behaviour == LevelState::kRandomDistractShips ? LevelState::kRandomDistractCurves : 1;
                for (int curve = 1; curve <= curves; ++curve) {
                    std::unique_ptr<EnemyDescription> wave = EnemyDescription::copyTemplate(*pattern);
                    if (curves > 1)
                        wave->mCurve = LevelState::randomDistractCurve(curve);
                    buildWave(*wave, false);
                }
            }
        }
    }

    std::unique_ptr<LevelState> mLevel;
    ShippedBuilds mBuilds;
    int mShipsSent = 0;
};

TEST_F(ShippedChildrenTest, EveryMissionBuildsItsChildrenFromTheFilesReadWhenItLoaded)
{
    ResourceManager::instance()->load("data\\config\\items-resource.xml");
    for (int number = 1; number <= kShippedMissions; ++number) {
        SCOPED_TRACE("mission " + std::to_string(number));
        loadMission(number);
        mLevel = std::make_unique<LevelState>(number, 0, "zet");
        mLevel->mWorld = LevelWorld::instance();
        LevelWorld::instance()->mLevelFiles = &mLevel->mLevelFiles;
        mLevel->loadRandomEnemyDescriptions();
        mLevel->loadConstructionMap();
        // A pilot with a launcher gets the mission's bonus list too, which
        // may schedule the turret bonus.
        ItemData launcher(ITEM_LAUNCHER_04, "launcher-04", "launcher-04-tooltip", CATEGORY_LAUNCHER, MOUNT_NONE);
        mLevel->mBonusCreator->loadBonusList(&launcher, number, 0.0f);
        mLevel->loadLevelFile();

        takeFoldersAway();
        mShipsSent = 0;
        bool children = false;
        for (const auto& placement : mLevel->mPlatformSchedule)
            children = buildPlacement(*placement) || children;
        // The director's step adds its stones to the level's waves.
        const std::vector<const EnemyDescription*> waves(mLevel->mWaves.begin(), mLevel->mWaves.end());
        for (const EnemyDescription* wave : waves) {
            if (wave->mName == SequenceEnemy::kType)
                mBuilds.withDirector.insert(number);
            const PlatformCreator::WaveChildren owned = PlatformCreator::childrenOfWave(wave->mName);
            children = children || !owned.installations.empty() || wave->mName == SequenceEnemy::kType;
            buildWave(*wave, false);
        }
        buildRandomEnemies();
        if (mLevel->mBonusCreator->mSchedule.count(Turret5::kBonus)) {
            mLevel->dropAlliedTurret(Bonus(Turret5::kBonus, 300.0f, 300.0f));
            mBuilds.withTurretBonus.insert(number);
        }
        if (children)
            mBuilds.withChildren.insert(number);
        if (mShipsSent > 0)
            mBuilds.withShips.insert(number);
        bringFoldersBack();

        // The director's weapons system waits in the pending list.
        mEnemies.clear();
        deletePlatforms();
        mLevel.reset();
        LevelWorld::instance()->mLevelFiles = nullptr;
        ResourceManager::instance()->unload(mMission);
        mMission.clear();
        mUser.reset();
        mHud.reset();
        wireWorld();
    }
    EXPECT_EQ(mBuilds.withChildren, (std::set<int>{3, 4, 8, 13, 14}));
    EXPECT_EQ(mBuilds.withDirector, (std::set<int>{14}));
    EXPECT_EQ(mBuilds.withTurretBonus, (std::set<int>{3, 8}));
    EXPECT_FALSE(mBuilds.withShips.empty());
    EXPECT_GT(mBuilds.enemies, 100);
}

}  // namespace

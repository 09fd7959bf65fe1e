// The shipped missions read, when they load, every file that their
// installations, bosses and director build installations from while they
// run: with the installation files taken off the disk after the load, each
// installation the level places, each boss of its waves and the final
// battle's weapons system and Boss9 are built all the same.
#include "shipped_platform_support.h"

#include "enemy/enemydescription.h"
#include "enemy/sequenceenemy.h"
#include "helper/enemycreator.h"
#include "level/platformfiles.h"
#include "state/levelstate.h"

#include <pugixml.hpp>

#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

constexpr int kShippedMissions = 14;

// The owners of children of a mission built as the running level builds
// them: the level's placements, the bosses of its waves, and for the
// director's weapons-system step the weapons system and the Boss9 after it.
class ShippedChildrenTest : public ShippedPlatformTest
{
protected:
    // True when the placement's installation builds children.
    bool buildPlacement(const PlatformPlacement& placement)
    {
        const std::string type =
            placement.mDescription->child("root").child("platform").attribute("type").as_string();
        std::unique_ptr<AbstractPlatform> platform = PlatformCreator::create(placement);
        wire(*platform, mUser.get());
        mPlatforms.push_back(platform.release());
        return !PlatformCreator::childrenOfInstallation(type).empty();
    }

    // The wave, its steps and follow-ups; gives how many owners of children
    // were built.
    int buildWave(const EnemyDescription& wave)
    {
        int owners = 0;
        const PlatformCreator::WaveChildren children = PlatformCreator::childrenOfWave(wave.mName);
        if (!children.installations.empty() || !children.waves.empty()) {
            ++owners;
            if (wave.mName == SequenceEnemy::kWeaponsSystemStep) {
                auto director = std::make_shared<SequenceEnemy>();
                director->startWeaponsSystem();
                mEnemies.push_back(director);
            } else {
                EnemyDescription copy(wave);
                copy.mChildren.clear();
                mEnemies.splice(mEnemies.end(), EnemyCreator::createEnemies(copy));
            }
            for (const char* started : children.waves) {
                EnemyDescription next;
                next.mName = started;
                owners += buildWave(next);
            }
        }
        for (const EnemyDescription* child : wave.mChildren)
            owners += buildWave(*child);
        return owners;
    }
};

TEST_F(ShippedChildrenTest, EveryMissionBuildsItsChildrenFromTheFilesReadWhenItLoaded)
{
    const std::filesystem::path platforms = folder().path() / "data" / "config" / "platforms";
    const std::filesystem::path away = folder().path() / "platforms-away";
    std::set<int> withChildren;
    for (int number = 1; number <= kShippedMissions; ++number) {
        SCOPED_TRACE("mission " + std::to_string(number));
        loadMission(number);
        {
            auto level = std::make_unique<LevelState>(number, 0, "zet");
            level->mWorld = LevelWorld::instance();
            LevelWorld::instance()->mPlatformFiles = &level->mPlatformFiles;
            level->loadConstructionMap();
            level->loadLevelFile();

            std::filesystem::rename(platforms, away);
            int owners = 0;
            for (const auto& placement : level->mPlatformSchedule)
                owners += buildPlacement(*placement) ? 1 : 0;
            // The director's step adds its stones to the level's waves.
            const std::vector<const EnemyDescription*> waves(level->mWaves.begin(), level->mWaves.end());
            for (const EnemyDescription* wave : waves)
                owners += buildWave(*wave);
            if (owners > 0)
                withChildren.insert(number);
            std::filesystem::rename(away, platforms);

            // The director's weapons system waits in the pending list.
            mEnemies.clear();
            deletePlatforms();
        }
        ResourceManager::instance()->unload(mMission);
        mMission.clear();
        mUser.reset();
        mHud.reset();
        wireWorld();
    }
    EXPECT_EQ(withChildren, (std::set<int>{3, 4, 8, 13, 14}));
}

}  // namespace

// Every shipped mission reads the installation files its ground map and its
// level file name when it loads, each one checked there: a broken one would
// end the game at the start of the mission, not when its installation comes.
#include "shipped_platform_support.h"

#include "state/levelstate.h"

#include <memory>
#include <string>

namespace {

constexpr int kShippedLevels = 14;

TEST_F(ShippedPlatformTest, EveryMissionReadsItsInstallationFilesWhenItLoads)
{
    std::size_t scheduled = 0;
    for (int number = 1; number <= kShippedLevels; ++number) {
        SCOPED_TRACE("mission " + std::to_string(number));
        const std::string resources = "data\\config\\levels\\level-" + LevelState::levelText(number) + "-resource.xml";
        ResourceManager::instance()->load(resources);
        {
            auto level = std::make_unique<LevelState>(number, 0, "zet");
            level->mWorld = LevelWorld::instance();
            level->loadConstructionMap();
            level->loadRandomEnemyDescriptions();
            level->loadLevelFile();
            for (const auto& placement : level->mPlatformSchedule)
                EXPECT_NE(placement->mDescription, nullptr) << placement->mFileName;
            scheduled += level->mPlatformSchedule.size();
        }
        ResourceManager::instance()->unload(resources);
        LevelWorld::instance()->mWaves = nullptr;
    }
    EXPECT_GT(scheduled, 20u) << "the missions place their installations in time";
    for (const std::string& message : logMessages())
        EXPECT_EQ(message.find("WARNING"), std::string::npos) << message;
}

}  // namespace

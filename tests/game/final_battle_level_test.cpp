// Mission 14's level file as the level loads it: the director's steps are
// read as the level's own waves (its curve folder, its file named for
// reports), and a final mission without a director is reported.

#include "level_state_support.h"

#include "enemy/enemydescription.h"

#include <algorithm>
#include <memory>
#include <string>

namespace {

using levelstatetest::LevelStateTest;

class FinalBattleLevelTest : public LevelStateTest
{
protected:
    std::unique_ptr<LevelState> loadFinalLevel(const std::string& waves)
    {
        folder().writeText("data\\config\\levels\\level-14.xml", "<root>" + waves + "</root>");
        // What the steps below read while they run, read when the level loads.
        for (const char* curve : {"distract-left", "interceptor"})
            folder().writeText(std::string("data\\config\\curve\\14\\") + curve + ".xml",
                               R"(<root><curve x="0,100" y="0,100"/></root>)");
        folder().writeText("data\\config\\enemy\\interceptor-black-light.xml", "<root/>");
        folder().writeText("data\\config\\shapes\\shape-list-14.xml", "<map/>");
        auto level = std::make_unique<LevelState>(14, 1000, "toportal");
        level->mWorld = LevelWorld::instance();
        level->loadRandomEnemyDescriptions();
        level->loadLevelFile();
        return level;
    }

    bool warned(const std::string& line) const
    {
        const auto messages = logMessages();
        return std::find(messages.begin(), messages.end(), line) != messages.end();
    }
};

const char* const kNoDirector =
    "WARNING: data\\config\\levels\\level-14.xml: no \"sequence-enemy\" wave: the final battle has no director "
    "and no ending";

TEST_F(FinalBattleLevelTest, StepsAreTheLevelsOwnWavesAndAMissingDirectorIsReported)
{
    auto level = loadFinalLevel(R"(
  <enemy name="sequence-enemy" delay="0" duration="0.5" interval="1">
    <enemy name="distract-ship" delay="2" duration="3" interval="0.5" curve="distract-left" health="10"/>
    <enemy name="interceptor-black-light.xml" curve="interceptor">
      <child name="linear-enemy" delay="1" duration="4" interval="0.7" curve="sweep"/>
    </enemy>
  </enemy>)");
    EXPECT_FALSE(warned(kNoDirector));
    ASSERT_EQ(level->mWaves.size(), 1u);
    const EnemyDescription& director = *level->mWaves.front();
    ASSERT_EQ(director.mChildren.size(), 2u);
    const EnemyDescription& ships = *director.mChildren[0];
    EXPECT_EQ(ships.mCurve, "14\\distract-left");
    EXPECT_EQ(ships.mSource, "data\\config\\levels\\level-14.xml");
    // Its own clock: the wave starts when the director hands it over.
    EXPECT_FLOAT_EQ(ships.mClock, 0.0f);
    EXPECT_FLOAT_EQ(ships.mDelay, 2.0f);
    EXPECT_FLOAT_EQ(ships.mDuration, 3.0f);
    ASSERT_EQ(director.mChildren[1]->mChildren.size(), 1u);
    EXPECT_EQ(director.mChildren[1]->mCurve, "14\\interceptor");
    EXPECT_EQ(director.mChildren[1]->mChildren[0]->mCurve, "14\\sweep");
    level.reset();

    level = loadFinalLevel(R"(<enemy name="stone" delay="1" duration="2" interval="1"/>)");
    EXPECT_TRUE(warned(kNoDirector));
}

}  // namespace

// The bonuses the shipped level files schedule all fall: the schedule keeps
// one entry per name, bonus-list.xml's entries for the level first, so a
// level's bonus named twice, or named like one of the list's, is lost
// without a word, unless a start from a checkpoint past the first entry
// (which skips it) keeps the second. And the final battle's list sends
// energy batteries on time, since its sweeping pilots never let the bar
// refill. The weapons system's mission sends invisibility shields on time:
// nothing in it mends armour, and a ship worn when it passed the last
// checkpoint met the stones' rams with none to spare, life after life. The
// first two missions drop one just after each checkpoint: a ship restarted
// there with no armour left lost to the next shot, life after life.
#include "shipped_game_dir.h"

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <filesystem>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// bonus-list.xml: level id -> the names its schedule holds.
std::map<int, std::set<std::string>> bonusRelayListNames(const fs::path& file)
{
    const pugi::xml_document document = loadShippedXml(file);
    std::map<int, std::set<std::string>> names;
    for (const pugi::xml_node level : document.child("root").children("level")) {
        for (const pugi::xml_node bonus : level.children("bonus"))
            names[level.attribute("id").as_int(-1)].insert(bonus.attribute("name").value());
    }
    return names;
}

TEST(ShippedLevelBonuses, EveryScheduledBonusOfALevelFileIsKept)
{
    const fs::path config = shippedConfigDir();
    if (shippedGameDir().empty())
        GTEST_SKIP() << "no shipped game folder in this build";
    const std::map<int, std::set<std::string>> listed = bonusRelayListNames(config / "bonus-list.xml");
    const std::regex levelFile(R"(level-(\d+)\.xml)");
    int levels = 0;
    for (const fs::directory_entry& entry : fs::directory_iterator(config / "levels")) {
        std::smatch number;
        const std::string file = entry.path().filename().string();
        if (!std::regex_match(file, number, levelFile))
            continue;
        ++levels;
        pugi::xml_document document;
        ASSERT_TRUE(document.load_file(entry.path().c_str())) << entry.path();
        const pugi::xml_node root = document.child("root");
        const auto found = listed.find(std::stoi(number[1].str()));
        std::vector<float> starts = {0.0f};
        for (const pugi::xml_node checkpoint : root.child("checkpoint").children("value"))
            starts.push_back(checkpoint.attribute("seconds").as_float());
        // Each entry's index -> kept by some start.
        std::map<std::size_t, bool> kept;
        for (const float start : starts) {
            std::set<std::string> taken = found == listed.end() ? std::set<std::string>{} : found->second;
            std::size_t index = 0;
            for (const pugi::xml_node bonus : root.children("bonus")) {
                const bool scheduled = bonus.attribute("delay").as_float() >= start;
                kept[index] = kept[index] || (scheduled && taken.insert(bonus.attribute("name").value()).second);
                ++index;
            }
        }
        std::size_t index = 0;
        for (const pugi::xml_node bonus : root.children("bonus")) {
            EXPECT_TRUE(kept[index++]) << file << ": the bonus \"" << bonus.attribute("name").value() << "\" at "
                                       << bonus.attribute("delay").value()
                                       << " s is never dropped: that name is scheduled already";
        }
    }
    EXPECT_GE(levels, 14);
    const auto finalBattle = listed.find(14);
    ASSERT_NE(finalBattle, listed.end());
    EXPECT_EQ(finalBattle->second.count("battery-energy"), 1u)
        << "bonus-list.xml: mission 14 sends no energy batteries on time";
    const auto weaponsSystem = listed.find(8);
    ASSERT_NE(weaponsSystem, listed.end());
    EXPECT_EQ(weaponsSystem->second.count("shield-invisible"), 1u)
        << "bonus-list.xml: mission 8 sends no invisibility shields on time";
}

TEST(ShippedLevelBonuses, TheFirstMissionsDropAnInvisibilityShieldJustAfterEachCheckpoint)
{
    const fs::path config = shippedConfigDir();
    if (shippedGameDir().empty())
        GTEST_SKIP() << "no shipped game folder in this build";
    for (const char* file : {"level-01.xml", "level-02.xml"}) {
        pugi::xml_document document;
        ASSERT_TRUE(document.load_file((config / "levels" / file).c_str())) << file;
        const pugi::xml_node root = document.child("root");
        int checkpoints = 0;
        for (const pugi::xml_node checkpoint : root.child("checkpoint").children("value")) {
            ++checkpoints;
            const float start = checkpoint.attribute("seconds").as_float();
            // A restart schedules, of each name, the first entry not before it.
            float due = -1.0f;
            for (const pugi::xml_node bonus : root.children("bonus")) {
                const float delay = bonus.attribute("delay").as_float();
                if (std::string(bonus.attribute("name").value()) == "shield-invisible" && delay >= start) {
                    due = delay;
                    break;
                }
            }
            EXPECT_GE(due, start) << file << ": no invisibility shield after the checkpoint at " << start << " s";
            EXPECT_LE(due, start + 5.0f) << file << ": the invisibility shield after the checkpoint at " << start
                                         << " s comes at " << due << " s";
        }
        EXPECT_GE(checkpoints, 2) << file;
    }
}

}  // namespace

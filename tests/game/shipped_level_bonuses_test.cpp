// The bonuses the shipped level files schedule all fall: the schedule keeps
// one entry per name, bonus-list.xml's entries for the level first, so a
// level's bonus named twice, or named like one of the list's, is lost
// without a word, unless a start from a checkpoint past the first entry
// (which skips it) keeps the second. And the final battle's list sends
// energy batteries on time, since its sweeping pilots never let the bar
// refill. A restart keeps the damage the ship had at its checkpoint, so
// every checkpoint of every mission has a way out just after it, and a wave
// to drop it: a ship restarted there with no armour left lost to the next
// shot, life after life. A restart meets only the waves not yet over and the
// installations not yet come; the final battle's director runs its steps to
// the mission's end. The list's invisibility shields come now and then, not
// for a whole mission.
#include "shipped_game_dir.h"

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <iterator>
#include <limits>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <utility>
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
                // Every start takes its own names, whether or not another
                // start kept this entry already.
                const bool scheduled = bonus.attribute("delay").as_float() >= start;
                const bool takes = scheduled && taken.insert(bonus.attribute("name").value()).second;
                kept[index] = kept[index] || takes;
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
}

// When a wave's last enemy comes: the director ("sequence-enemy") starts its
// steps until the mission ends, whatever its own duration says.
float shippedWaveEnd(const pugi::xml_node enemy)
{
    if (enemy.attribute("name").value() == std::string("sequence-enemy"))
        return std::numeric_limits<float>::max();
    return enemy.attribute("delay").as_float() + enemy.attribute("duration").as_float();
}

// Checkpoints a restart from which needs no way out, each with its reason.
struct CheckpointWithoutWayOut {
    int level;
    float seconds;
    const char* reason;
};
constexpr CheckpointWithoutWayOut kCheckpointsWithoutWayOut[] = {
    {5, 147.0f,
     "only the gate comes after it: its leaves end a ship at any armour, nothing flies there to be shot down, and "
     "a bonus still falling would hold the sky open for the gate"},
};

TEST(ShippedLevelBonuses, EveryCheckpointOfEveryMissionHasAShieldJustAfterIt)
{
    const fs::path config = shippedConfigDir();
    if (shippedGameDir().empty())
        GTEST_SKIP() << "no shipped game folder in this build";
    const std::map<int, std::set<std::string>> listed = bonusRelayListNames(config / "bonus-list.xml");
    std::set<std::pair<int, float>> exemptionsUsed;
    for (int level = 1; level <= 14; ++level) {
        char file[32];
        std::snprintf(file, sizeof file, "level-%02d.xml", level);
        pugi::xml_document document;
        ASSERT_TRUE(document.load_file((config / "levels" / file).c_str())) << file;
        const pugi::xml_node root = document.child("root");
        const auto found = listed.find(level);
        int checkpoints = 0;
        for (const pugi::xml_node checkpoint : root.child("checkpoint").children("value")) {
            ++checkpoints;
            const float start = checkpoint.attribute("seconds").as_float();
            const auto exempt = std::find_if(
                std::begin(kCheckpointsWithoutWayOut), std::end(kCheckpointsWithoutWayOut),
                [&](const CheckpointWithoutWayOut& named) { return named.level == level && named.seconds == start; });
            if (exempt != std::end(kCheckpointsWithoutWayOut)) {
                exemptionsUsed.emplace(level, start);
                continue;
            }
            // A restart skips the waves that are over and the installations
            // that came before it: with none of either left it has nothing
            // to fight and only waits for the sky to clear.
            bool somethingAfter = false;
            for (const pugi::xml_node enemy : root.children("enemy"))
                somethingAfter = somethingAfter || shippedWaveEnd(enemy) >= start;
            for (const pugi::xml_node platform : root.children("platform"))
                somethingAfter = somethingAfter || platform.attribute("delay").as_float() >= start;
            if (!somethingAfter)
                continue;
            // A restart schedules, of each name the list leaves free, the
            // first entry not before it.
            float due = -1.0f;
            for (const char* shield : {"shield-invisible", "battery-shield"}) {
                if (found != listed.end() && found->second.count(shield))
                    continue;
                for (const pugi::xml_node bonus : root.children("bonus")) {
                    const float delay = bonus.attribute("delay").as_float();
                    if (bonus.attribute("name").value() == std::string(shield) && delay >= start) {
                        if (due < 0.0f || delay < due)
                            due = delay;
                        break;
                    }
                }
            }
            EXPECT_GE(due, start) << file << ": no shield after the checkpoint at " << start << " s";
            EXPECT_LE(due, start + 5.0f) << file << ": the shield after the checkpoint at " << start << " s comes at "
                                         << due << " s";
            // It falls from an enemy shot down once it is due: a wave of
            // the level must be under way within seconds to carry it.
            bool carried = false;
            for (const pugi::xml_node enemy : root.children("enemy")) {
                const float delay = enemy.attribute("delay").as_float();
                carried = carried || (delay <= due + 5.0f && shippedWaveEnd(enemy) >= due);
            }
            EXPECT_TRUE(carried) << file << ": no wave carries the shield due at " << due << " s";
        }
        EXPECT_GE(checkpoints, 1) << file;
    }
    // A name left over from a checkpoint since moved would exempt nothing.
    for (const CheckpointWithoutWayOut& named : kCheckpointsWithoutWayOut) {
        EXPECT_EQ(exemptionsUsed.count({named.level, named.seconds}), 1u)
            << "level " << named.level << " has no checkpoint at " << named.seconds << " s (" << named.reason << ")";
    }
}

// bonus-list.xml scales a period by the difficulty (d): delay - delay * d / 10,
// and a quantity by d - 1. At a new pilot's difficulty an invisibility shield
// that comes about as often as it lasts keeps the ship out of reach for the
// whole mission: each one leaves a gap of at least half its length.
TEST(ShippedLevelBonuses, TheListsInvisibilityShieldsComeNowAndThen)
{
    const fs::path config = shippedConfigDir();
    if (shippedGameDir().empty())
        GTEST_SKIP() << "no shipped game folder in this build";
    const pugi::xml_document document = loadShippedXml(config / "bonus-list.xml");
    const float d = 4.0f;
    for (const pugi::xml_node level : document.child("root").children("level")) {
        for (const pugi::xml_node bonus : level.children("bonus")) {
            if (bonus.attribute("name").value() != std::string("shield-invisible"))
                continue;
            const float delay = bonus.attribute("delay").as_float();
            const float period = delay - delay * d / 10.0f;
            const float length = bonus.attribute("quantity").as_float() + (d - 1.0f);
            EXPECT_GE(period, 1.5f * length) << "bonus-list.xml: level " << level.attribute("id").value()
                                             << "'s invisibility shield comes every " << period << " s for "
                                             << length << " s";
        }
    }
}

}  // namespace

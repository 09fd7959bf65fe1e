// The keys play asks for on the shipped data: every string the game fetches
// as must-exist (a missing one ends the program) is defined by a shipped
// file, every task card has its text, and the briefing's sound file has the
// effects its screens play.
#include "shipped_game_dir.h"

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Every <string name=...> of every shipped description file.
std::set<std::string> shippedStrings()
{
    std::set<std::string> names;
    for (const auto& entry : fs::recursive_directory_iterator(shippedConfigDir())) {
        if (entry.path().extension() != ".xml")
            continue;
        const pugi::xml_document document = loadShippedXml(entry.path());
        for (pugi::xpath_node node : document.select_nodes("//strings/string"))
            names.insert(node.node().attribute("name").value());
    }
    return names;
}

// The attribute's values on every element of the file that has it.
std::vector<std::string> attributeValues(const char* file, const char* attribute)
{
    std::vector<std::string> values;
    const pugi::xml_document document = loadShippedXml(shippedConfigDir() / file);
    for (pugi::xpath_node node : document.select_nodes((std::string("//*[@") + attribute + "]").c_str())) {
        const std::string value = node.node().attribute(attribute).value();
        if (!value.empty())
            values.push_back(value);
    }
    return values;
}

// The must-exist string look-ups of the game's sources: the calls of
// ResourceManager::getString without a false second argument, by file, as
// the text of their first argument.
std::multimap<std::string, std::string> mustExistCalls()
{
    std::multimap<std::string, std::string> calls;
    const std::regex call(R"((?:->|\.)getString\(\s*([^(),]*(?:\([^()]*\))?[^(),]*)\s*(?:,\s*(true|false))?\s*\))");
    for (const auto& entry : fs::recursive_directory_iterator(ZARVO_SOURCE_DIR)) {
        if (entry.path().extension() != ".cpp")
            continue;
        std::ifstream in(entry.path());
        std::stringstream text;
        text << in.rdbuf();
        const std::string source = text.str();
        for (auto it = std::sregex_iterator(source.begin(), source.end(), call); it != std::sregex_iterator(); ++it) {
            if ((*it)[2] == "false")
                continue;
            calls.emplace(fs::relative(entry.path(), ZARVO_SOURCE_DIR).generic_string(), (*it)[1].str());
        }
    }
    return calls;
}

}  // namespace

TEST(ShippedKeys, EveryMustExistStringPlayAsksForIsDefined)
{
    if (!fs::exists(shippedConfigDir()))
        GTEST_SKIP() << "no assembled game folder (build the gamedata target)";
    const std::set<std::string> strings = shippedStrings();
    ASSERT_FALSE(strings.empty());

    // The keys that reach a look-up through a variable, by the file of the
    // look-up: where they come from is written beside them.
    const std::map<std::string, std::vector<std::string>> throughVariables = {
        {"window/msgboxex.cpp", {"msgboxex-ok", "msgboxex-next", "msgboxex-accept", "msgboxex-decline"}},
        {"window/pausewnd.cpp", {"continue-button", "main-menu-button"}},
        {"window/settingwnd.cpp",
         {"label-setting-very-easy", "label-setting-easy", "label-setting-normal", "label-setting-hard",
          "label-setting-hell"}},
        {"brief/tabmap.cpp",
         {"system-message", "not-implemented-yet", "start-check", "engine-not-exist", "radar-not-exist"}},
        {"brief/aboutplanetcontainer.cpp", {"label-planet", "label-atmosphere", "label-population"}},
        // Why a pay is refused.
        {"brief/tabshop.cpp", {"pay-hold-full", "pay-stock-full"}},
        // The widgets built from the layout files: their captions and labels.
        {"widget/widgetfactory.cpp", {}},
    };

    std::vector<std::string> keys;
    for (const auto& [file, argument] : mustExistCalls()) {
        SCOPED_TRACE(file + ": getString(" + argument + ")");
        if (argument.size() >= 2 && argument.front() == '"' && argument.back() == '"') {
            keys.push_back(argument.substr(1, argument.size() - 2));
            continue;
        }
        // A look-up through a variable in a file not listed above: list the
        // keys it can be given.
        EXPECT_TRUE(throughVariables.contains(file)) << "must-exist look-up of a variable in " << file;
    }
    for (const auto& [file, fileKeys] : throughVariables)
        keys.insert(keys.end(), fileKeys.begin(), fileKeys.end());
    // The galaxy map's planets (their names and atmospheres), the layout
    // files' captions and labels.
    for (const std::string& planet : attributeValues("brief.xml", "planet"))
        keys.push_back(planet);
    for (const std::string& atmosphere : attributeValues("brief.xml", "atmosphere"))
        keys.push_back(atmosphere);
    for (const char* file : {"brief.xml", "menu.xml"})
        for (const std::string& caption : attributeValues(file, "caption"))
            keys.push_back(caption);
    for (const std::string& label : attributeValues("menu.xml", "text"))
        keys.push_back(label);

    EXPECT_GT(keys.size(), 40u);
    for (const std::string& key : keys)
        EXPECT_TRUE(strings.contains(key)) << "no shipped string \"" << key << "\"";
    // The flight without a task closes with this one.
    EXPECT_TRUE(strings.contains("message-for-completed-mission"));
}

// Each planet with a mission offers a zet and a krig card whose text is
// there; the portal planet too.
TEST(ShippedKeys, EveryMissionPlanetHasAZetAndAKrigCardWithItsText)
{
    if (!fs::exists(shippedConfigDir()))
        GTEST_SKIP() << "no assembled game folder (build the gamedata target)";
    const std::set<std::string> strings = shippedStrings();
    const pugi::xml_document tasks = loadShippedXml(shippedConfigDir() / "tasks.xml");
    const pugi::xml_document brief = loadShippedXml(shippedConfigDir() / "brief.xml");
    const pugi::xml_node galaxy = brief.child("root").find_child_by_attribute("galaxy", "1");
    ASSERT_TRUE(galaxy);
    std::set<int> planets;
    for (pugi::xml_node widget : galaxy.children("widget")) {
        if (std::string(widget.attribute("name").value()) != "taskplanet")
            continue;
        const std::string about = widget.child("about").attribute("planet").value();
        const int planet = std::stoi(about.substr(about.size() - 2));
        if (planet > 14)
            continue;
        SCOPED_TRACE("planet " + std::to_string(planet));
        planets.insert(planet);
        std::set<std::string> factions;
        std::stringstream list(widget.attribute("task").value());
        std::string id;
        while (std::getline(list, id, ',')) {
            const pugi::xml_node card = tasks.child("root").find_child_by_attribute("id", id.c_str());
            ASSERT_TRUE(card) << "no task " << id;
            factions.insert(card.attribute("faction").value());
            EXPECT_TRUE(strings.contains(card.attribute("text").value())) << "task " << id << " has no text";
        }
        EXPECT_EQ(factions, (std::set<std::string>{"krig", "zet"}));
    }
    EXPECT_EQ(planets.size(), 14u);
}

TEST(ShippedKeys, TheBriefingHasTheRepairSounds)
{
    if (!fs::exists(shippedConfigDir()))
        GTEST_SKIP() << "no assembled game folder (build the gamedata target)";
    std::set<std::string> effects;
    const pugi::xml_document stream = loadShippedXml(shippedConfigDir() / "stream-brief.xml");
    for (pugi::xml_node sound : stream.child("root").child("sounds").children())
        effects.insert(sound.attribute("name").value());
    // A segment of the armour bar refilled, then the whole bar.
    EXPECT_TRUE(effects.contains("repair1"));
    EXPECT_TRUE(effects.contains("repair"));
}

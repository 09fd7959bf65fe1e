// The shipped missions against what the game can build: every enemy kind,
// installation and boss the object factory or the enemy creator knows is
// met in some mission (level waves, the final battle's director steps and
// the installations of the ground maps), unless it is listed below as made
// by another object; and the final battle's director gets every step it
// handles by name, so no step of it goes unplayed.
#include "objectfactory.h"
#include "shipped_game_dir.h"

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

// The kinds no level places itself: another object makes them.
const std::map<std::string, std::string> kEnemiesMadeByOthers = {
    {"enemy", "the plain flyer the other flyers build on: a wave of it has no flight path of its own"},
    {"boss-9", "the final battle's director sends it once the weapons system is destroyed"},
};
const std::map<std::string, std::string> kInstallationsMadeByOthers = {
    {"turret5", "the allied turret the \"turret\" bonus puts down"},
    {"turret-laser-radar", "the laser radar raises it on its own deck"},
};
// Director steps it carries out itself instead of handing them to the enemy
// creator: their names are no enemy kinds.
const std::set<std::string> kDirectorOwnSteps = {"mite", "generate", "weapons-system"};

std::string coverSourceText(const char* file)
{
    std::ifstream in(fs::path(ZARVO_SOURCE_DIR) / file);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_FALSE(text.str().empty()) << "no source " << file;
    return text.str();
}

// The text of the constant `name` (kSomething) of a header of the game's
// sources.
std::string coverConstantText(const std::string& header, const std::string& name)
{
    const std::string source = coverSourceText(header.c_str());
    std::smatch found;
    if (std::regex_search(source, found, std::regex("\\b" + name + R"re( = "([^"]+)")re")))
        return found[1].str();
    ADD_FAILURE() << "no constant " << name << " in " << header;
    return {};
}

// The texts a function of the game's sources compares `name` with: the
// names it handles by hand, written out or as constants (kStep of the
// file's own class, Class::kType of an enemy class's header).
std::set<std::string> namesHandledIn(const char* file, const char* function)
{
    const std::string source = coverSourceText(file);
    const std::size_t start = source.find(function);
    EXPECT_NE(start, std::string::npos) << function << " not in " << file;
    if (start == std::string::npos)
        return {};
    const std::size_t end = source.find("\n}\n", start);
    const std::string body = source.substr(start, end - start);
    std::set<std::string> names;
    const std::regex compared(R"re(\bname == (?:"([^"]+)"|(?:([A-Z][A-Za-z0-9]*)::)?(k[A-Za-z0-9]+)\b))re");
    for (auto it = std::sregex_iterator(body.begin(), body.end(), compared); it != std::sregex_iterator(); ++it) {
        const std::smatch& match = *it;
        if (match[1].matched) {
            names.insert(match[1].str());
            continue;
        }
        std::string header = std::string(file).substr(0, std::string(file).rfind('.')) + ".h";
        if (match[2].matched) {
            std::string lower = match[2].str();
            for (char& c : lower)
                c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            header = "enemy/" + lower + ".h";
        }
        names.insert(coverConstantText(header, match[3].str()));
    }
    return names;
}

// Where each kind is met: kind -> the files that place it.
struct MissionKinds
{
    std::map<std::string, std::set<std::string>> mEnemies;
    std::map<std::string, std::set<std::string>> mInstallations;
    std::set<std::string> mDirectorSteps;  // of the final battle
};

std::string installationType(const std::string& file)
{
    const pugi::xml_document document = loadShippedXml(shippedConfigDir() / "platforms" / file);
    return document.child("root").child("platform").attribute("type").value();
}

void addLevelFile(const fs::path& path, MissionKinds& kinds)
{
    const std::string file = path.filename().string();
    const pugi::xml_document document = loadShippedXml(path);
    const pugi::xml_node root = document.child("root");
    for (const pugi::xml_node placement : root.children("platform"))
        kinds.mInstallations[installationType(placement.attribute("name").value())].insert(file);
    for (const pugi::xml_node wave : root.children("enemy")) {
        const std::string name = wave.attribute("name").value();
        kinds.mEnemies[name].insert(file);
        for (const pugi::xml_node child : wave.children("child"))
            kinds.mEnemies[child.attribute("name").value()].insert(file);
        if (name != "sequence-enemy")
            continue;
        for (const pugi::xml_node step : wave.children("enemy")) {
            const std::string stepName = step.attribute("name").value();
            if (file == "level-14.xml")
                kinds.mDirectorSteps.insert(stepName);
            if (stepName == "weapons-system")
                kinds.mInstallations["weapons-system"].insert(file);
            if (!kDirectorOwnSteps.contains(stepName))
                kinds.mEnemies[stepName].insert(file);
            for (const pugi::xml_node child : step.children("child"))
                kinds.mEnemies[child.attribute("name").value()].insert(file);
        }
    }
}

// The installations a ground map puts down: objects with the property
// "platform" naming the installation's file.
void addGroundMap(const fs::path& path, MissionKinds& kinds)
{
    const pugi::xml_document document = loadShippedXml(path);
    for (pugi::xpath_node node : document.select_nodes("//object/properties/property[@name='platform']")) {
        const std::string file = node.node().attribute("value").value();
        if (!file.empty())
            kinds.mInstallations[installationType(file)].insert("construction/" + path.filename().string());
    }
}

MissionKinds shippedMissionKinds()
{
    MissionKinds kinds;
    const std::regex levelFile(R"(level-\d\d\.xml)");
    for (const auto& entry : fs::directory_iterator(shippedConfigDir() / "levels"))
        if (std::regex_match(entry.path().filename().string(), levelFile))
            addLevelFile(entry.path(), kinds);
    for (const auto& entry : fs::directory_iterator(shippedConfigDir() / "construction"))
        if (entry.path().extension() == ".xml")
            addGroundMap(entry.path(), kinds);
    return kinds;
}

// Each kind is met in a mission or made by another object, never both (a
// kind a mission now places needs no excuse), and every excuse names a kind
// that exists.
template <class Creators>
void expectEveryKindMet(const char* what, const std::set<std::string>& known, const Creators& creators,
                        const std::map<std::string, std::set<std::string>>& met,
                        const std::map<std::string, std::string>& madeByOthers)
{
    std::set<std::string> kinds = known;
    for (const auto& [key, make] : creators)
        kinds.insert(key);
    for (const std::string& kind : kinds) {
        const bool inMission = met.contains(kind);
        const bool excused = madeByOthers.contains(kind);
        EXPECT_TRUE(inMission || excused) << what << " \"" << kind << "\" appears in no mission";
        EXPECT_FALSE(inMission && excused) << what << " \"" << kind << "\" is placed by "
                                           << *met.at(kind).begin() << ": it needs no place in the excuses";
    }
    for (const auto& [kind, why] : madeByOthers)
        EXPECT_TRUE(kinds.contains(kind)) << "the excused " << what << " \"" << kind << "\" is no known kind";
}

class ShippedLevelCover : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (!fs::exists(shippedConfigDir()))
            GTEST_SKIP() << "no assembled game folder (build the gamedata target)";
        mKinds = shippedMissionKinds();
    }

    MissionKinds mKinds;
};

TEST_F(ShippedLevelCover, EveryEnemyKindAndBossFliesInSomeMission)
{
    const std::set<std::string> handBuilt =
        namesHandledIn("helper/enemycreator.cpp", "EnemyCreator::createEnemies");
    EXPECT_TRUE(handBuilt.contains("interceptor-black-light.xml")) << "the creator's own names were not found";
    expectEveryKindMet("enemy", handBuilt, ObjectFactory::instance()->getEnemies(), mKinds.mEnemies,
                       kEnemiesMadeByOthers);
}

TEST_F(ShippedLevelCover, EveryInstallationKindStandsInSomeMission)
{
    expectEveryKindMet("installation", {}, ObjectFactory::instance()->getPlatforms(), mKinds.mInstallations,
                       kInstallationsMadeByOthers);
}

TEST_F(ShippedLevelCover, FinalBattleDirectorRunsEveryStepItHandles)
{
    const std::set<std::string> handled = namesHandledIn("enemy/sequenceenemy.cpp", "SequenceEnemy::runNextStep");
    EXPECT_GE(handled.size(), 6u) << "the director's step names were not found";
    for (const std::string& step : handled)
        EXPECT_TRUE(mKinds.mDirectorSteps.contains(step)) << "the final battle has no \"" << step << "\" step";
}

}  // namespace

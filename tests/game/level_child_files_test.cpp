// The files that a level's installations, bosses and director build
// installations from while they run, and the enemy, curve, engine and shape
// files its waves and bonuses read, are read when the level loads: one
// missing or broken, or of a class its owner can not drive, ends the load
// naming it, and so does a wave of no enemy type;
// a bad number in one is said once; and what is built later is built from
// what was read, with the file gone from the disk.
#include "level_state_support.h"

#include "enemy/boss9.h"
#include "level/levelfiles.h"
#include "levelworld.h"
#include "platform/platform.h"
#include "platform/platformsteps.h"
#include "state/levelstate.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

using levelstatetest::LevelStateTest;

// Every file the children tables name, as the smallest file of the class
// its owner needs.
struct ChildFileOnDisk
{
    const char* file;
    const char* type;
};
const ChildFileOnDisk kChildFilesOnDisk[] = {
    {"weapons-system-ex.xml", "weapons-system"},
    {"platform-vulcan.xml", "platform-vulcan"},
    {"turret-four-barrel.xml", "turret-four-barrel"},
    {"platform-tank.xml", "platform-tank"},
    {"laser-radar.xml", "laser-radar"},
    {"turret-laser-radar.xml", "turret-laser-radar"},
    {"turret11.xml", "platform"},
};

// The enemy part files the owners above and the cases below build from.
const char* const kEnemyFilesOnDisk[] = {"boss9.xml",     "boss-hangar.xml", "plasmer-hangar.xml", "mite-hangar.xml",
                                         "plasmer2.xml",  "plasmer.xml",     "cargo.xml",          "geo.xml",
                                         "mite.xml"};

// Besides the installation and enemy files: a factory and the allied
// turret, two curves of the level's folder, the planet's shapes and an
// engine.
struct OtherFileOnDisk
{
    const char* path;
    const char* text;
};
const OtherFileOnDisk kOtherFilesOnDisk[] = {
    {"data\\config\\platforms\\factory.xml", R"(<root><platform type="factory02"/></root>)"},
    {"data\\config\\platforms\\turret5.xml", R"(<root><platform type="turret5"/></root>)"},
    {"data\\config\\curve\\07\\left.xml", R"(<root><curve x="0,100" y="0,100"/></root>)"},
    {"data\\config\\curve\\07\\away.xml", R"(<root><curve x="0,100" y="0,100"/></root>)"},
    {"data\\config\\shapes\\shape-list-7.xml", R"(<map><objectgroup name="V"><object x="0" y="0"/></objectgroup></map>)"},
    {"data\\config\\engine\\jet.xml", R"(<engine particle="trail"><point1 x="0" y="0"/></engine>)"},
};

const char* const kWeaponsSystemPlaced = R"(<platform name="weapons-system-ex.xml" delay="150" x="0" y="0"/>)";
const char* const kTankPlaced = R"(<platform name="platform-tank.xml" delay="138" x="0" y="0"/>)";
const char* const kLaserRadarPlaced = R"(<platform name="laser-radar.xml" delay="170" x="0" y="0"/>)";
const char* const kBoss9Wave = R"(<enemy name="boss-9" delay="10" duration="1" interval="1"/>)";
const char* const kHangarWave = R"(<enemy name="boss-hangar" delay="10" duration="1" interval="1"/>)";
// The final battle's director with the step that places the weapons
// system, which brings Boss9 when it is destroyed.
const char* const kDirectorWave = R"(<enemy name="sequence-enemy" delay="0" duration="1" interval="1">
  <enemy name="stone"/><enemy name="weapons-system"/>
</enemy>)";

std::string childFilePath(const std::string& file)
{
    return "data\\config\\platforms\\" + file;
}

std::string joinedChildFileLines(const std::vector<std::string>& lines)
{
    std::string text;
    for (const std::string& line : lines)
        text += line + "\n";
    return text;
}

class LevelChildFilesTest : public LevelStateTest
{
protected:
    void SetUp() override
    {
        LevelStateTest::SetUp();
        writeChildFiles();
    }

    void writeChildFiles()
    {
        for (const ChildFileOnDisk& child : kChildFilesOnDisk)
            writeChildFile(child.file, child.type);
        for (const char* file : kEnemyFilesOnDisk)
            folder().writeText(std::string("data\\config\\enemy\\") + file, "<root/>");
        for (const OtherFileOnDisk& other : kOtherFilesOnDisk)
            folder().writeText(other.path, other.text);
    }

    void writeChildFile(const std::string& file, const std::string& type)
    {
        folder().writeText(childFilePath(file), "<root><platform type=\"" + type + "\"/></root>");
    }

    // Level 7 with only these elements, loaded with the mission clock at
    // start.
    void loadLevel(const std::string& elements, float start = 0.0f)
    {
        folder().writeText("data\\config\\levels\\level-07.xml", "<root>" + elements + "</root>");
        makeLevel({});
        mLevel->mWorld = LevelWorld::instance();
        mLevel->mMissionTime = start;
        mLevel->loadRandomEnemyDescriptions();
        mLevel->loadLevelFile();
    }

    // The log's messages that name the file.
    std::vector<std::string> linesNaming(const std::string& file) const
    {
        std::vector<std::string> naming;
        for (const std::string& message : logMessages()) {
            if (message.find(file) != std::string::npos)
                naming.push_back(message);
        }
        return naming;
    }
};

TEST_F(LevelChildFilesTest, AChildFileMissingEndsTheLoadNamingIt)
{
    struct Case
    {
        const char* owner;
        const char* missing;
        float start;
    };
    const Case cases[] = {
        {kWeaponsSystemPlaced, "platform-vulcan.xml", 0.0f},
        {kWeaponsSystemPlaced, "turret-four-barrel.xml", 0.0f},
        {kTankPlaced, "platform-vulcan.xml", 0.0f},
        {kLaserRadarPlaced, "turret-laser-radar.xml", 0.0f},
        {kBoss9Wave, "turret11.xml", 0.0f},
        // Also when the start has passed the wave: the files are checked
        // whole, whatever the start.
        {kHangarWave, "platform-vulcan.xml", 500.0f},
        {kDirectorWave, "weapons-system-ex.xml", 0.0f},
        {kDirectorWave, "platform-vulcan.xml", 0.0f},
        {kDirectorWave, "turret11.xml", 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.owner) + " without " + c.missing);
        writeChildFiles();
        folder().remove(childFilePath(c.missing));
        // The loader's one line names the missing file.
        EXPECT_EQ(fatalMessage([&] { loadLevel(c.owner, c.start); }),
                  "File was not found \"" + childFilePath(c.missing) + "\"");
    }
}

TEST_F(LevelChildFilesTest, AChildFileOfAClassItsOwnerCanNotDriveEndsTheLoadNamingFileTypeAndClass)
{
    struct Case
    {
        const char* owner;
        const char* file;
        const char* type;
        const char* message;
    };
    const Case cases[] = {
        {kBoss9Wave, "turret11.xml", "platform-vulcan",
         "data\\config\\platforms\\turret11.xml makes \"platform-vulcan\", not a Platform"},
        {kTankPlaced, "platform-vulcan.xml", "platform",
         "data\\config\\platforms\\platform-vulcan.xml makes \"platform\", not a PlatformVulcan"},
        {kDirectorWave, "weapons-system-ex.xml", "platform",
         "data\\config\\platforms\\weapons-system-ex.xml makes \"platform\", not a WeaponsSystem"},
    };
    for (const Case& c : cases) {
        writeChildFiles();
        writeChildFile(c.file, c.type);
        EXPECT_EQ(fatalMessage([&] { loadLevel(c.owner); }), c.message);
    }
}

// Boss9's turrets come from the document the level read: the file is gone
// from the disk when they are built, and its bad number was said once, when
// the level read it, not again for each turret.
TEST_F(LevelChildFilesTest, AChildIsBuiltFromTheDocumentReadAtLoadAndItsBadNumberIsSaidOnce)
{
    folder().writeText(childFilePath("turret11.xml"),
                       R"(<root><platform type="platform" id="as-loaded" width="12px" height="8"/></root>)");
    loadLevel(kBoss9Wave);
    EXPECT_EQ(linesNaming("turret11.xml").size(), 1u) << joinedChildFileLines(linesNaming("turret11.xml"));
    LevelWorld::instance()->mLevelFiles = &mLevel->mLevelFiles;
    folder().remove(childFilePath("turret11.xml"));
    for (int turret = 0; turret < 2; ++turret) {
        std::unique_ptr<Platform> built =
            PlatformSteps::buildChildAs<Platform>(Boss9::kTurretFile, 0.0f, 0.0f, 0.0f, "Platform");
        EXPECT_EQ(built->mName, "as-loaded");
        EXPECT_FLOAT_EQ(built->mWidth, 12.0f);
    }
    EXPECT_EQ(linesNaming("turret11.xml").size(), 1u) << joinedChildFileLines(linesNaming("turret11.xml"));
}

// Five installations of one file with a bad number: one warning, when the
// level reads the file.
TEST_F(LevelChildFilesTest, ABadNumberInAnInstallationFileIsSaidOncePerFile)
{
    folder().writeText(childFilePath("turret.xml"),
                       R"(<root><platform type="platform" width="40" height="9q"/></root>)");
    std::string placements;
    for (int i = 0; i < 5; ++i)
        placements += R"(<platform name="turret.xml" delay="5" x="0" y="0"/>)";
    loadLevel(placements);
    mLevel->updatePlatformSchedule(6.0f);
    EXPECT_EQ(mLevel->mPlatforms.size(), 5u);
    EXPECT_EQ(linesNaming("turret.xml").size(), 1u) << joinedChildFileLines(linesNaming("turret.xml"));
}

// Every file a wave, a director's step, a boss, an installation's ships or a
// bonus reads while it runs, missing or broken, ends the load naming it,
// also when the start has passed the wave; so does a wave of no enemy type.
TEST_F(LevelChildFilesTest, AFileAWaveOrBonusReadsMissingOrBrokenEndsTheLoadNamingIt)
{
    struct Case
    {
        const char* elements;
        const char* file;
        // Written over the file; null: the file is taken away.
        const char* broken;
        float start;
    };
    const char* const cargo = R"(<enemy name="cargo" delay="10" duration="1" interval="1"/>)";
    const char* const distract =
        R"(<enemy name="distract-ship" delay="10" duration="1" interval="1" curve="left" shape="V"/>)";
    const char* const malformed = "<root><part name=";
    const Case cases[] = {
        {cargo, "data\\config\\enemy\\cargo.xml", nullptr, 0.0f},
        {cargo, "data\\config\\enemy\\cargo.xml", malformed, 0.0f},
        {cargo, "data\\config\\enemy\\cargo.xml", nullptr, 500.0f},
        // A boss's launches and their launches.
        {kHangarWave, "data\\config\\enemy\\plasmer-hangar.xml", nullptr, 0.0f},
        {kHangarWave, "data\\config\\enemy\\mite-hangar.xml", malformed, 0.0f},
        {kBoss9Wave, "data\\config\\enemy\\boss9.xml", nullptr, 0.0f},
        // The director's steps: the mite hangar, the weapons system's ships.
        {R"(<enemy name="sequence-enemy" delay="0" duration="1" interval="1"><enemy name="mite"/></enemy>)",
         "data\\config\\enemy\\mite-hangar.xml", nullptr, 0.0f},
        {kDirectorWave, "data\\config\\enemy\\plasmer2.xml", nullptr, 0.0f},
        // An installation's ships.
        {R"(<platform name="factory.xml" delay="10" x="0" y="0"/>)", "data\\config\\enemy\\plasmer.xml", nullptr,
         0.0f},
        // Curves, with the level's folder; a step's follow-up's too.
        {distract, "data\\config\\curve\\07\\left.xml", nullptr, 0.0f},
        {distract, "data\\config\\curve\\07\\left.xml", malformed, 500.0f},
        {R"(<enemy name="geo" delay="10" duration="1" interval="1" curve="left" curveex="away"/>)",
         "data\\config\\curve\\07\\away.xml", nullptr, 0.0f},
        {R"(<enemy name="sequence-enemy" delay="0" duration="1" interval="1">
              <enemy name="stone"><child name="miner" curve="left"/></enemy></enemy>)",
         "data\\config\\curve\\07\\left.xml", nullptr, 0.0f},
        {distract, "data\\config\\shapes\\shape-list-7.xml", nullptr, 0.0f},
        // An engine of a sprite.
        {R"(<enemy name="linear-enemy" delay="10" duration="1" interval="1" sprite="jet"/>)",
         "data\\config\\engine\\jet.xml", malformed, 0.0f},
        // The allied turret of the turret bonus.
        {R"(<bonus name="turret" delay="20"/>)", "data\\config\\platforms\\turret5.xml", nullptr, 500.0f},
        {R"(<bonus name="turret" delay="20"/>)", "data\\config\\platforms\\turret5.xml", malformed, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.elements) + (c.broken ? " with a broken " : " without ") + c.file);
        writeChildFiles();
        if (c.broken)
            folder().writeText(c.file, c.broken);
        else
            folder().remove(c.file);
        fatalMessage([&] { loadLevel(c.elements, c.start); });
        // A missing file ends with the one line naming it; a broken one with
        // the line naming it and then the offset of the fault.
        const auto messages = logMessages();
        ASSERT_GE(messages.size(), c.broken ? 2u : 1u);
        const std::string& named = c.broken ? messages[messages.size() - 2] : messages.back();
        EXPECT_NE(named.find(c.file), std::string::npos) << named;
        if (c.broken) {
            EXPECT_EQ(messages.back().rfind("result.offset = ", 0), 0u) << messages.back();
        }
    }
}

TEST_F(LevelChildFilesTest, AWaveOfNoEnemyTypeEndsTheLoadNamingItWhereverItStands)
{
    const char* const waves[] = {
        R"(<enemy name="no-such" delay="10" duration="1" interval="1"/>)",
        R"(<enemy name="sequence-enemy" delay="0" duration="1" interval="1"><enemy name="no-such"/></enemy>)",
        R"(<enemy name="sequence-enemy" delay="0" duration="1" interval="1">
             <enemy name="stone"><child name="no-such"/></enemy></enemy>)",
    };
    for (const char* wave : waves) {
        for (const float start : {0.0f, 500.0f}) {
            EXPECT_EQ(fatalMessage([&] { loadLevel(wave, start); }),
                      "Can not create enemy \"no-such\" of data\\config\\levels\\level-07.xml: no such enemy type")
                << wave << " from " << start;
        }
    }
}

// A file that has no curve, or a formation the planet's list lacks: the
// lines the enemy would end the program with when it comes.
TEST_F(LevelChildFilesTest, ACurveWithoutGroupsOrAShapeNotInTheListEndsTheLoad)
{
    folder().writeText("data\\config\\curve\\07\\left.xml", "<root/>");
    EXPECT_EQ(fatalMessage([&] {
                  loadLevel(R"(<enemy name="distract-ship" delay="10" duration="1" interval="1" curve="left"/>)");
              }),
              "Curve file \"data\\config\\curve\\07\\left.xml\" has no curve groups");
    writeChildFiles();
    EXPECT_EQ(fatalMessage([&] {
                  loadLevel(R"(<enemy name="distract-ship" delay="10" duration="1" interval="1" curve="left" shape="W"/>)",
                            500.0f);
              }),
              "not found shape W (data\\config\\shapes\\shape-list-7.xml)");
}

// A name as long as a broken file may hold is cut in every line.
TEST_F(LevelChildFilesTest, AHugeInstallationOrCurveNameIsCutInEveryLine)
{
    const std::string name(1 << 20, 'n');
    const std::string elements[] = {
        "<platform name=\"" + name + "\" delay=\"10\" x=\"0\" y=\"0\"/>",
        R"(<enemy name="distract-ship" delay="10" duration="1" interval="1" curve=")" + name + "\"/>",
    };
    for (const std::string& element : elements) {
        fatalMessage([&] { loadLevel(element); });
        const auto lines = logLines();
        EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const std::string& line) {
            return line.find(std::string(40, 'n') + "...\"") != std::string::npos;
        }));
        for (const std::string& line : lines)
            EXPECT_LT(line.size(), 400u) << line.substr(0, 200);
    }
}

}  // namespace

// The files that a level's installations, bosses and director build
// installations from while they run are read when the level loads: one
// missing, or of a class its owner can not drive, ends the load naming it;
// a bad number in one is said once; and what is built later is built from
// what was read, with the file gone from the disk.
#include "level_state_support.h"

#include "enemy/boss9.h"
#include "level/platformfiles.h"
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
    LevelWorld::instance()->mPlatformFiles = &mLevel->mPlatformFiles;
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

}  // namespace

// options.ini's test switches and the late start ("offset"): values not
// taken as written are said, a late start never passes the mission's end or
// drops its director, and a test run's later missions start from 0.
#include "level_state_support.h"

#include "debugoptions.h"
#include "enemy/enemydescription.h"
#include "levelworld.h"
#include "state/levelstate.h"
#include "state/startoffset.h"

#include <fstream>
#include <iterator>
#include <optional>

using namespace levelstatetest;

namespace {

TEST_F(LevelStateTest, TestSwitchesAreTakenAsWrittenOrSaid)
{
    const struct
    {
        const char* text;
        bool god;
        bool warns;
    } gods[] = {{"", false, false}, {"0", false, false}, {"1", true, false}, {" 1 ", true, false},
                {"2", false, true}, {"yes", false, true}, {"-1", false, true}};
    for (const auto& c : gods) {
        SCOPED_TRACE(std::string("god=") + c.text);
        const std::size_t before = logMessages().size();
        EXPECT_EQ(DebugOptions::god(c.text), c.god);
        EXPECT_EQ(logMessages().size(), before + (c.warns ? 1 : 0));
    }
    const struct
    {
        const char* text;
        int level;
        bool warns;
    } levels[] = {{"", 0, false}, {"3", 3, false}, {"14", 14, false}, {"99", 99, false}, {"abc", 0, true},
                  {"0", 0, true}, {"-2", 0, true}, {"1.5", 0, true}, {"99999999999", 0, true}};
    for (const auto& c : levels) {
        SCOPED_TRACE(std::string("level=") + c.text);
        const std::size_t before = logMessages().size();
        EXPECT_EQ(DebugOptions::level(c.text), c.level);
        EXPECT_EQ(logMessages().size(), before + (c.warns ? 1 : 0));
    }
    const auto messages = logMessages();
    ASSERT_FALSE(messages.empty());
    EXPECT_EQ(messages.front(), "WARNING: options.ini: god=\"2\" is not 0 or 1; god mode stays off");
    EXPECT_EQ(messages.back(),
              "WARNING: options.ini: level=\"99999999999\" is not a mission number (1 or more); the game starts at "
              "its menu");
}

TEST_F(LevelStateTest, AnOffsetIsRefusedOrCutToTheMissionsLastWave)
{
    const struct
    {
        const char* text;
        std::optional<float> lastStart;
        float seconds;
        bool warns;
    } cases[] = {
        {"", 136.0f, 0.0f, false},   {"30", 136.0f, 30.0f, false},     {"136", 136.0f, 136.0f, false},
        {"nan", 136.0f, 0.0f, true}, {"inf", 136.0f, 0.0f, true},      {"-5", 136.0f, 0.0f, true},
        {"abc", 136.0f, 0.0f, true}, {"1e30", 136.0f, 136.0f, true},   {"1e9", 105.0f, 105.0f, true},
        {"200", 24.0f, 24.0f, true}, {"50", std::nullopt, 50.0f, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("offset=") + c.text);
        const std::size_t before = logMessages().size();
        EXPECT_FLOAT_EQ(StartOffset::checked(c.text, c.lastStart), c.seconds);
        const auto messages = logMessages();
        ASSERT_EQ(messages.size(), before + (c.warns ? 1 : 0));
        if (c.warns) {
            EXPECT_EQ(messages.back().rfind(std::string("WARNING: options.ini: offset=\"") + c.text + "\"", 0), 0u)
                << messages.back();
        }
    }
}

// The shipped missions: mission 13's boss comes at 105 s, the last of its
// waves, so no offset passes it; the final battle's director is never cut.
TEST_F(LevelStateTest, TheShippedMissionsEndWithTheirLastWave)
{
    for (const auto& [level, last] : {std::pair{1, 136.0f}, std::pair{13, 105.0f}, std::pair{14, 8.0f}}) {
        const std::string name = "level-" + LevelState::levelText(level) + ".xml";
        std::ifstream in(std::string(ZARVO_GAME_DIR) + "/data/config/levels/" + name, std::ios::binary);
        folder().writeText("data\\config\\levels\\" + name,
                           std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()));
        EXPECT_EQ(StartOffset::lastStart("data\\config\\levels\\" + name), last) << name;
    }
    EXPECT_EQ(StartOffset::lastStart("data\\config\\levels\\level-98.xml"), std::nullopt);
}

TEST_F(LevelStateTest, ALateStartKeepsTheDirectorAndStartsItAtOnce)
{
    makeLevel({item(ITEM_LAUNCHER_01, CATEGORY_LAUNCHER)});
    mLevel->mWorld = LevelWorld::instance();
    mLevel->mMissionTime = 100.0f;  // every wave of the file has ended
    mLevel->loadRandomEnemyDescriptions();
    mLevel->loadLevelFile();
    ASSERT_EQ(mLevel->mWaves.size(), 1u);
    const EnemyDescription& director = *mLevel->mWaves.front();
    EXPECT_EQ(director.mName, "sequence-enemy");
    EXPECT_FLOAT_EQ(director.mClock, director.mDelay) << "its time has come";
    EXPECT_FLOAT_EQ(director.mDuration, 1.0f);
    EXPECT_EQ(director.mChildren.size(), 2u);
}

// A test run (options.ini "level") takes the offset for its first mission;
// the missions it goes on to start from their beginning.
TEST_F(LevelStateTest, OnlyATestRunsFirstMissionStartsLate)
{
    folder().writeText("options.ini", "[options]\noffset=45\n");
    LevelWorld* world = LevelWorld::instance();
    world->mStartLevel = 7;
    world->mStartOffsetTaken = false;
    makeLevel({});
    EXPECT_FLOAT_EQ(mLevel->mMissionTime, 45.0f);
    makeLevel({});
    EXPECT_FLOAT_EQ(mLevel->mMissionTime, 0.0f);
    // Outside a test run every mission reads it.
    world->mStartLevel = 0;
    makeLevel({});
    EXPECT_FLOAT_EQ(mLevel->mMissionTime, 45.0f);
    world->mStartOffsetTaken = false;
}

}  // namespace

namespace {

template <std::size_t N>
std::string optionsBytes(const char (&text)[N])
{
    return std::string(text, N - 1);
}

// What the log says of the INI files, not of the mission.
std::vector<std::string> iniMessages(const std::vector<std::string>& messages)
{
    std::vector<std::string> said;
    for (const std::string& message : messages) {
        if (message.find(".ini") != std::string::npos)
            said.push_back(message);
    }
    return said;
}

}  // namespace

// options.ini is read whatever line ends its editor wrote; one saved as
// UTF-16 is not read, and one warning names it however often the game
// turns to it (each mission start), as it does settings.ini.
TEST_F(LevelStateTest, AnOptionsFileOfAnyLineEndIsReadAndAUtf16OneIsSaid)
{
    for (const std::string eol : {"\n", "\r\n", "\r"}) {
        SCOPED_TRACE(eol == "\n" ? "LF" : eol == "\r\n" ? "CRLF" : "CR");
        folder().writeText("options.ini", "; test run" + eol + "[options]" + eol + "offset=45" + eol);
        enter({});
        EXPECT_FLOAT_EQ(mLevel->mMissionTime, 45.0f);
        mLevel.reset();
    }
    EXPECT_TRUE(iniMessages(logMessages()).empty()) << iniMessages(logMessages()).front();

    // "[options]", "offset=45", little-endian with its mark.
    folder().writeText("options.ini", optionsBytes("\xFF\xFE"
                                                   "[\0o\0p\0t\0i\0o\0n\0s\0]\0\r\0\n\0"
                                                   "o\0f\0f\0s\0e\0t\0=\0"
                                                   "4\0"
                                                   "5\0\r\0\n\0"));
    // settings.ini big-endian with its mark: "[ZARVO]".
    folder().writeText("settings.ini", optionsBytes("\xFE\xFF\0[\0Z\0A\0R\0V\0O\0]\0\r\0\n"));
    for (int start = 0; start < 2; ++start) {
        enter({});
        EXPECT_FLOAT_EQ(mLevel->mMissionTime, 0.0f);
        mLevel.reset();
    }
    const auto messages = iniMessages(logMessages());
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[0], "WARNING: options.ini is saved as UTF-16 text, which the game does not read: none of its "
                           "settings are used; save it as UTF-8 (plain text)");
    const std::string settings = (folder().path() / "settings.ini").string();
    EXPECT_EQ(messages[1], "WARNING: " + settings +
                               " is saved as UTF-16 text, which the game does not read: none of its settings are "
                               "used; save it as UTF-8 (plain text)");
}

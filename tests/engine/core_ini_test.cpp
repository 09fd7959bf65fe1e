#include "core_support.h"

#include <cstring>

namespace {

class CoreIni : public coretest::HeadlessTest {
protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        path = dir.file("settings.ini");
        hge->System_SetState(HGE_INIFILE, path.c_str());
    }

    coretest::ScratchDir dir;
    std::string path;
};

TEST_F(CoreIni, MissingFileGivesDefaults) {
    EXPECT_EQ(hge->Ini_GetInt("ZARVO", "fullscreen", 3), 3);
    EXPECT_FLOAT_EQ(hge->Ini_GetFloat("ZARVO", "offset", 1.5f), 1.5f);
    const char* fallback = "none";
    EXPECT_EQ(hge->Ini_GetString("ZARVO", "name", fallback), fallback);
}

TEST_F(CoreIni, ReadsSectionsAndKeysIgnoringCase) {
    dir.write("settings.ini",
              "; made by hand\r\n"
              "[ZARVO]\r\n"
              "fullscreen = 1\r\n"
              "Sound=75\r\n"
              "music=\r\n"
              "this line has no equals sign\r\n"
              "speed = 2.5\r\n"
              "name = Pilot One\r\n"
              "broken=abc\r\n"
              "[Other]\r\n"
              "sound=5\r\n");
    struct IntCase {
        const char* section;
        const char* key;
        int fallback;
        int expected;
    };
    const IntCase cases[] = {
        {"zarvo", "FULLSCREEN", 0, 1},   // names ignore case
        {"ZARVO", "sound", 50, 75},      //
        {"ZARVO", "music", 50, 50},      // empty number
        {"ZARVO", "broken", 7, 7},       // not a number
        {"ZARVO", "missing", 3, 3},      // missing key
        {"nowhere", "sound", 4, 4},      // missing section
        {"other", "SOUND", 0, 5},        // same key, other section
    };
    for (const IntCase& c : cases)
        EXPECT_EQ(hge->Ini_GetInt(c.section, c.key, c.fallback), c.expected) << c.section << "/" << c.key;
    EXPECT_FLOAT_EQ(hge->Ini_GetFloat("ZARVO", "speed", 0), 2.5f);
    EXPECT_STREQ(hge->Ini_GetString("ZARVO", "name", ""), "Pilot One");
    EXPECT_STREQ(hge->Ini_GetString("ZARVO", "this line has no equals sign", "skipped"), "skipped");
}

TEST_F(CoreIni, WritingKeepsEveryOtherLine) {
    dir.write("settings.ini",
              "; settings\n"
              "[ZARVO]\n"
              "FullScreen=1\n"
              "junk line\n"
              "sound=75\n"
              "\n"
              "[other]\n"
              "x=1\n");
    hge->Ini_SetInt("zarvo", "fullscreen", 0);      // replaced in place
    hge->Ini_SetInt("ZARVO", "music", 40);          // added to its section
    hge->Ini_SetString("Keys", "fire", "space");    // new section at the end
    EXPECT_EQ(dir.read("settings.ini"),
              "; settings\n"
              "[ZARVO]\n"
              "fullscreen=0\n"
              "junk line\n"
              "sound=75\n"
              "music=40\n"
              "\n"
              "[other]\n"
              "x=1\n"
              "\n"
              "[Keys]\n"
              "fire=space\n");
}

// Some editors save a UTF-8 byte-order mark before the first section: the
// section is still found, and a write keeps the mark and adds no second
// section of that name.
TEST_F(CoreIni, AByteOrderMarkIsNoPartOfTheFirstSection) {
    const std::string mark = "\xEF\xBB\xBF";
    dir.write("settings.ini", mark + "[options]\ngod=1\n");
    EXPECT_EQ(hge->Ini_GetInt("options", "god", 0), 1);
    hge->Ini_SetInt("options", "level", 3);
    EXPECT_EQ(dir.read("settings.ini"), mark + "[options]\ngod=1\nlevel=3\n");
    EXPECT_EQ(hge->Ini_GetInt("options", "level", 0), 3);
}

TEST_F(CoreIni, ValuesRoundTripThroughANewFile) {
    hge->Ini_SetFloat("level", "offset", 0.1f);
    hge->Ini_SetInt("level", "count", -12);
    hge->Ini_SetString("level", "name", "back.png");
    EXPECT_EQ(hge->Ini_GetFloat("level", "offset", 5), 0.1f);
    EXPECT_EQ(hge->Ini_GetInt("level", "count", 5), -12);
    EXPECT_STREQ(hge->Ini_GetString("level", "name", ""), "back.png");

    // The engine reads afresh: a file switched or edited behind it counts.
    dir.write("options.ini", "[options]\ngod=1\n");
    hge->System_SetState(HGE_INIFILE, dir.file("options.ini").c_str());
    EXPECT_EQ(hge->Ini_GetInt("options", "god", 0), 1);
    dir.write("options.ini", "[options]\ngod=2\n");
    EXPECT_EQ(hge->Ini_GetInt("options", "god", 0), 2);
}

TEST_F(CoreIni, RelativeNameIsFoundFromTheCurrentDirectoryIgnoringCase) {
    dir.write("Settings.INI", "[ZARVO]\nsound=33\n");
    auto previous = std::filesystem::current_path();
    std::filesystem::current_path(dir.path());
    hge->System_SetState(HGE_INIFILE, "settings.ini");
    int sound = hge->Ini_GetInt("ZARVO", "sound", 0);
    std::filesystem::current_path(previous);
    EXPECT_EQ(sound, 33);
}

}  // namespace

#include "core_support.h"

#include <cstring>
#include <hgeini.h>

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

// Lines end as the editor saved them: LF, CRLF, or a lone CR (some
// editors still save those); a rewrite keeps the file's own line end.
TEST_F(CoreIni, EveryLineEndIsReadAndKept) {
    for (const std::string eol : {"\n", "\r\n", "\r"}) {
        SCOPED_TRACE(eol == "\n" ? "LF" : eol == "\r\n" ? "CRLF" : "CR");
        dir.write("settings.ini", "[options]" + eol + "god=1" + eol + "level=3" + eol + "[other]" + eol + "god=5" + eol);
        EXPECT_EQ(hge->Ini_GetInt("options", "god", 0), 1);
        EXPECT_EQ(hge->Ini_GetInt("options", "level", 0), 3);
        EXPECT_EQ(hge->Ini_GetInt("other", "god", 0), 5);
        hge->Ini_SetInt("options", "offset", 45);
        EXPECT_EQ(dir.read("settings.ini"), "[options]" + eol + "god=1" + eol + "level=3" + eol + "offset=45" + eol +
                                                "[other]" + eol + "god=5" + eol);
    }
}

namespace {

// The bytes of a literal, NULs included.
template <std::size_t N>
std::string iniBytes(const char (&text)[N]) {
    return std::string(text, N - 1);
}

}  // namespace

// "[o]", "g=1" saved as UTF-16 or UTF-32 (what editors offer as "Unicode"):
// none of its keys could match, so it is not read, and a rewrite would leave
// it neither that encoding nor text, so it stays as it was. The engine names
// the encoding; the game names the file.
TEST_F(CoreIni, AWideFileIsNeitherReadNorRewritten) {
    const std::string plain = "[o]\r\ng=1\r\n";
    dir.write("settings.ini", plain);
    ASSERT_EQ(hge->Ini_GetInt("o", "g", 0), 1) << "the same text in plain bytes is read";
    EXPECT_EQ(hgeIniWideEncoding(path), nullptr);

    struct Case {
        const char* what;
        std::string bytes;
        std::string encoding;
    };
    const Case cases[] = {
        {"UTF-16 little-endian with its mark",
         iniBytes("\xFF\xFE" "[\0o\0]\0\r\0\n\0" "g\0=\0" "1\0\r\0\n\0"), "UTF-16"},
        {"UTF-16 big-endian with its mark",
         iniBytes("\xFE\xFF" "\0[\0o\0]\0\r\0\n" "\0g\0=\0" "1\0\r\0\n"), "UTF-16"},
        {"UTF-16 little-endian without a mark", iniBytes("[\0o\0]\0\r\0\n\0" "g\0=\0" "1\0\r\0\n\0"), "UTF-16"},
        {"UTF-16 big-endian without a mark", iniBytes("\0[\0o\0]\0\r\0\n" "\0g\0=\0" "1\0\r\0\n"), "UTF-16"},
        {"UTF-32 little-endian with its mark",
         iniBytes("\xFF\xFE\0\0" "[\0\0\0o\0\0\0]\0\0\0\n\0\0\0" "g\0\0\0=\0\0\0" "1\0\0\0\n\0\0\0"), "UTF-32"},
        {"UTF-32 big-endian with its mark",
         iniBytes("\0\0\xFE\xFF" "\0\0\0[\0\0\0o\0\0\0]\0\0\0\n" "\0\0\0g\0\0\0=" "\0\0\0" "1\0\0\0\n"), "UTF-32"},
        {"UTF-32 little-endian without a mark",
         iniBytes("[\0\0\0o\0\0\0]\0\0\0\n\0\0\0" "g\0\0\0=\0\0\0" "1\0\0\0\n\0\0\0"), "UTF-32"},
        {"UTF-32 big-endian without a mark",
         iniBytes("\0\0\0[\0\0\0o\0\0\0]\0\0\0\n" "\0\0\0g\0\0\0=" "\0\0\0" "1\0\0\0\n"), "UTF-32"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_EQ(c.bytes.size() % 2, 0u);
        dir.write("settings.ini", c.bytes);
        const char* encoding = hgeIniWideEncoding(path);
        ASSERT_NE(encoding, nullptr);
        EXPECT_EQ(encoding, c.encoding);
        EXPECT_EQ(hge->Ini_GetInt("o", "g", 7), 7);
        hge->Ini_SetInt("o", "g", 2);
        EXPECT_EQ(dir.read("settings.ini"), c.bytes);
        EXPECT_NE(hgeIniWriteError().find("saved as " + c.encoding + " text"), std::string::npos)
            << hgeIniWriteError();
    }

    // Plain text, however short, is neither.
    for (const std::string text : {"", "[", "\xEF\xBB\xBF[o]\ng=1\n", "g=1", "[o]\n"}) {
        dir.write("settings.ini", text);
        EXPECT_EQ(hgeIniWideEncoding(path), nullptr) << text;
    }
    EXPECT_EQ(hgeIniWideEncoding(dir.file("missing.ini")), nullptr);
    hge->Ini_SetInt("o", "g", 2);
    EXPECT_EQ(hgeIniWriteError(), "") << "a write that succeeds clears the last failure";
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

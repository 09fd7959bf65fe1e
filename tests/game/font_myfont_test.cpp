/*
 * Checks how the game font reads a font description, measures and draws text with it, and behaves
 * when the description or its page is broken, absent or only in the pack. The layout tests use the
 * shared fixture font and compare the recorded draw calls with sums of its glyph advances. The
 * failure tests write small descriptions into the scratch folder and check which glyphs and page
 * survive. Log files, the fatal handler, the working folder and the Packer are process-wide, so a
 * test that changes one of them puts it back or drops it before it ends.
 */
#include "font_support.h"

#include "helper/myfont.h"
#include "helper/packer.h"
#include "helper/packwriter.h"
#include "hge/hgesprite.h"
#include "log.h"

namespace {

using MyFontTest = FontTest;

// Thrown by the fatal handler below, so that a fatal error unwinds to the test, where EXPECT_THROW
// and EXPECT_NO_THROW can tell it from a normal return.
struct MyFontFatalThrown {};
void throwMyFontFatal(int) { throw MyFontFatalThrown{}; }

std::string readFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The glyph rectangle a draw call took from the 64 x 32 fixture page.
void expectTexels(const hgetest::DrawCall& call, float x, float y, float w, float h)
{
    // Texture coordinates are fractions of the page, so they are scaled by its size; v[0] is the
    // top left corner and v[2] the bottom right.
    EXPECT_FLOAT_EQ(call.v[0].tx * 64, x);
    EXPECT_FLOAT_EQ(call.v[0].ty * 32, y);
    EXPECT_FLOAT_EQ(call.v[2].tx * 64, x + w);
    EXPECT_FLOAT_EQ(call.v[2].ty * 32, y + h);
}

TEST_F(MyFontTest, ReadsGlyphLinesAndSkipsBrokenOnes)
{
    MyFont font(fixture("test.fnt"));
    ASSERT_NE(font.getTexture(), 0u);
    EXPECT_FLOAT_EQ(font.getHeight(), 16);

    // Quoted and hexadecimal codes, blanks around the commas.
    ASSERT_NE(font.getGlyph('A'), nullptr);
    EXPECT_FLOAT_EQ(font.getGlyph('A')->GetWidth(), 10);
    ASSERT_NE(font.getGlyph('D'), nullptr);
    EXPECT_FLOAT_EQ(font.getGlyph('D')->GetWidth(), 7);
    ASSERT_NE(font.getGlyph(0xFF), nullptr);
    // The line of code 0x141 did not replace 'A' (0x41), and the line with
    // five numbers made no glyph.
    EXPECT_EQ(font.getGlyph('C'), nullptr);
    // 1 + 10 + 2 = 13. Had 0x141 been cut down to its low byte, the 30 pixel wide glyph would show
    // up here.
    EXPECT_FLOAT_EQ(font.getStringWidth("A"), 13);
}

TEST_F(MyFontTest, MeasuresFirstOrWidestLine)
{
    MyFont font(fixture("test.fnt"));
    // Without multiline only the text before the first line feed counts: "A\nAAB" gives 13, not 13
    // + 13 + 8 = 34. In "AAB\r\nA" the carriage return adds the 7 of '?', 34 + 7 = 41.
    struct Case {
        const char* text;
        bool multiline;
        float width;
    } cases[] = {
        {"", true, 0},
        {"AB", false, 21},
        {"A\nAAB", false, 13},
        {"A\nAAB", true, 34},
        {"AAB\n\r\nA", true, 34},
        {"AAB\r\nA", false, 41},  // a carriage return before the line feed counts as '?'
        {"A\xC6\xFF", true, 37},
        {"AZ", true, 20},   // 'Z' has no glyph: measured as '?'
        {" ", true, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_FLOAT_EQ(font.getStringWidth(c.text, c.multiline), c.width);
    }
}

TEST_F(MyFontTest, AlignsEveryLineByItself)
{
    MyFont font(fixture("test.fnt"));
    struct Case {
        int align;
        std::vector<float> lefts;
    } cases[] = {
        // "AB" is 21 wide, "A" 13; 'A' is drawn one pixel after its start.
        {0, {101, 113, 101}},
        {1, {80, 92, 88}},
        {2, {91, 103, 95}},  // 100 - int(10.5), 100 - int(6.5)
        {2 | 4, {91, 103, 95}},  // only the two low bits count
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.align);
        newScene();
        font.render(100, 50, c.align, "AB\nA");
        EXPECT_EQ(glyphLefts(), c.lefts);
        ASSERT_EQ(calls().size(), 3u);
        EXPECT_FLOAT_EQ(calls()[0].v[0].y, 50);
        EXPECT_FLOAT_EQ(calls()[2].v[0].y, 66);  // one font height lower
    }
}

TEST_F(MyFontTest, DrawsCodePage1251LettersAndQuestionMarkForMissingGlyphs)
{
    MyFont font(fixture("test.fnt"));
    // 'Z' is no hexadecimal digit, so it ends the \xFF escape; a letter from A to F there would be
    // taken into the number.
    font.render(0, 0, 0, "\xC6\xFFZ");
    ASSERT_EQ(calls().size(), 3u);
    expectTexels(calls()[0], 28, 0, 12, 16);  // Zhe
    expectTexels(calls()[1], 40, 0, 9, 14);   // ya
    expectTexels(calls()[2], 18, 0, 6, 12);   // 'Z' drawn as '?'
    // Zhe is drawn after its pre-space of 1, ya starts at the advance of 14, and '?' at 14 + 10 =
    // 24.
    EXPECT_EQ(glyphLefts(), (std::vector<float>{1, 14, 24}));
    EXPECT_FLOAT_EQ(calls()[0].v[2].x, 13);  // drawn at the glyph's own size
    EXPECT_FLOAT_EQ(calls()[0].v[2].y, 16);
}

TEST_F(MyFontTest, ColourTintsEveryGlyph)
{
    MyFont font(fixture("test.fnt"));
    font.setColor(0x80FF2010);
    font.render(0, 0, 0, "A\xC6?");
    ASSERT_EQ(calls().size(), 3u);
    for (const auto& call : calls()) {
        for (const hgeVertex& v : call.v) EXPECT_EQ(v.col, 0x80FF2010u);
    }
}

TEST_F(MyFontTest, PrintfFormatsAndKeepsToItsBuffer)
{
    MyFont font(fixture("test.fnt"));
    font.printf(0, 0, 0, "%c%d%s", 'A', 7, "B");
    EXPECT_EQ(calls().size(), 3u);  // 'A', '7' drawn as '?', 'B'

    newScene();
    const std::string longText(1500, 'B');
    font.printf(0, 0, 0, "%s", longText.c_str());
    // The formatted text is cut to 1023 characters, which with the terminator fill 1024 bytes.
    EXPECT_EQ(calls().size(), 1023u);
}

TEST_F(MyFontTest, LinesEndWithAnyRunOfCarriageReturnsAndLineFeeds)
{
    // The last line has no line end at all and must still be read: the width of 21 below needs
    // both 'A' (13) and 'B' (8), whose code 42 is hexadecimal.
    MyFont font(writeFont("crlf.fnt", "[HGEFONT]\r\n\r\nBitmap = glyphs.png\r\r\nChar = \"A\",0,0,10,16,1,2\r\n"
                                      "Char = 42,10,0,8,16,0,0"));
    EXPECT_NE(font.getTexture(), 0u);
    EXPECT_FLOAT_EQ(font.getStringWidth("AB"), 21);
}

TEST_F(MyFontTest, WrongFirstLineIsLoggedAndLeavesTheFontEmpty)
{
    const std::string logFile = (scratch() / "engine.log").string();
    mHge->System_SetState(HGE_LOGFILE, logFile.c_str());
    // The first line must match exactly: a blank after the marker or an empty line before it is
    // enough to reject the file, although the rest is well formed.
    const char* texts[] = {"[HGEFONT] \nBitmap = glyphs.png\nChar = \"A\",0,0,10,16,1,2\n",
                           "\n[HGEFONT]\nBitmap = glyphs.png\nChar = \"A\",0,0,10,16,1,2\n", ""};
    std::string expected;
    for (const char* text : texts) {
        // The path is the same in each round; the font of the round before is already destroyed,
        // so the new text is read instead of a shared earlier reading.
        const std::string path = writeFont("wrong.fnt", text);
        MyFont font(path);
        EXPECT_EQ(font.getGlyph('A'), nullptr);
        EXPECT_EQ(font.getTexture(), 0u);
        EXPECT_FLOAT_EQ(font.getHeight(), 0);
        newScene();
        font.render(0, 0, 0, "A?");
        EXPECT_TRUE(calls().empty());
        expected += "Font " + path + " has incorrect format.\n";
    }
    mHge->System_SetState(HGE_LOGFILE, "");
    EXPECT_EQ(readFile(logFile), expected);
}

TEST_F(MyFontTest, MissingBitmapStopsReadingButKeepsEarlierGlyphs)
{
    // writeFont copies only glyphs.png, so the page named here cannot be found. 'A' stands before
    // that line and stays; 'B' (42) stands after it and is never reached.
    MyFont font(writeFont("nobitmap.fnt", "[HGEFONT]\nChar = \"A\",0,0,10,16,1,2\nBitmap = nothing.png\n"
                                          "Char = 42,10,0,8,16,0,0\n"));
    EXPECT_EQ(font.getTexture(), 0u);
    EXPECT_NE(font.getGlyph('A'), nullptr);
    EXPECT_EQ(font.getGlyph('B'), nullptr);
}

TEST_F(MyFontTest, FontMissingFromDiskAndPackIsEmptyNotFatal)
{
    auto previous = zlog::setFatalHandler(throwMyFontFatal);
    EXPECT_NO_THROW({
        MyFont font((scratch() / "data\\fonts\\absent.fnt").string());
        EXPECT_EQ(font.getTexture(), 0u);
        EXPECT_FLOAT_EQ(font.getStringWidth("A"), 0);
    });
    zlog::setFatalHandler(previous);
}

TEST_F(MyFontTest, FileOnDiskThatCannotBeReadIsFatal)
{
    // The engine reads no file beyond 4 GB: a sparse one costs no space.
    const auto path = scratch() / "huge.fnt";
    std::ofstream(path).put('[');
    std::error_code error;
    // Five times 2^30 bytes lies above the 4 GB limit. The ull suffix matters, since the shift
    // would overflow an int.
    std::filesystem::resize_file(path, 5ull << 30, error);
    // Skipping comes before the handler is installed, so there is nothing to restore on this way
    // out.
    if (error) GTEST_SKIP() << "no sparse file here: " << error.message();

    zlog::reopen("font_test.log");
    auto previous = zlog::setFatalHandler(throwMyFontFatal);
    EXPECT_THROW(MyFont font(path.string()), MyFontFatalThrown);
    zlog::setFatalHandler(previous);
    const std::string log = readFile("font_test.log");
    EXPECT_NE(log.find("helper\\myfont ["), std::string::npos) << log;
    EXPECT_NE(log.find("] : Could not loaf file " + path.string() + "\n"), std::string::npos) << log;
}

// Runs in a folder with a pack, as the game does; restores both afterwards.
struct InPackFolder {
    explicit InPackFolder(const std::filesystem::path& folder)
    {
        std::filesystem::current_path(folder);
        Packer::instance()->setPackName("resources.pak");
    }
    ~InPackFolder()
    {
        // The pack name was set on the shared Packer; deleting it keeps that name from reaching
        // later tests.
        delete Packer::instance();
        std::filesystem::current_path(mPrevious);
    }
    // Member initializers run before the constructor's body, so this holds the folder from before
    // the change.
    std::filesystem::path mPrevious = std::filesystem::current_path();
};

TEST_F(MyFontTest, FontAndPageMissingFromDiskComeFromThePack)
{
    const std::string description = "[HGEFONT]\nBitmap = packed.png\nChar = \"A\",0,0,10,16,1,2\n";
    PackWriter pack;
    // The pack names its entries from "data" on, while the font is asked for by its full path
    // under the scratch folder. The description names its page without a folder, and the page is
    // found beside it.
    ASSERT_TRUE(pack.addFile("data\\fonts\\packed.fnt", description));
    ASSERT_TRUE(pack.addFile("data\\fonts\\packed.png", readFile(fixture("glyphs.png"))));
    ASSERT_TRUE(pack.writeTo((scratch() / "resources.pak").string()));
    // Declared before the font, so it is destroyed after it: the font goes while the Packer still
    // exists, and the working folder is restored before TearDown removes the scratch folder.
    InPackFolder folder(scratch());
    MyFont font((scratch() / "data\\fonts\\packed.fnt").string());
    EXPECT_NE(font.getTexture(), 0u);
    EXPECT_FLOAT_EQ(font.getStringWidth("A"), 13);
    font.render(0, 0, 0, "A");
    ASSERT_EQ(calls().size(), 1u);
    EXPECT_EQ(calls()[0].tex, font.getTexture());
}

}  // namespace

/*
 * Follows a bitmap font from its description file to its drawn glyphs. Loading decides which bytes
 * get a sprite, measuring adds up the advances of a line, and rendering uses the same advances to
 * place one draw call per glyph. The expected numbers rest on the glyph sizes in the test data,
 * where a, b and c each advance by 10 and the height is 16.
 */
#include "hge_support.h"

#include "hge/hgefont.h"

#include <array>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

using FontTest = HgeHelperTest;

const char kGlyphs[] = ZARVO_TEST_DATA "hge/glyphs.fnt";

TEST_F(FontTest, WrongFirstLineIsLoggedAndLeavesTheFontEmpty)
{
    const std::filesystem::path log = std::filesystem::temp_directory_path() / "hge_font_test.log";
    // Set before the font is built, so that the message about its first line lands in this file.
    mHge->System_SetState(HGE_LOGFILE, log.c_str());
    const std::string name = ZARVO_TEST_DATA "hge/bad-header.fnt";
    {
        hgeFont font(name.c_str());
        EXPECT_EQ(font.GetSprite('A'), nullptr);
        EXPECT_EQ(font.GetTexture(), 0u);
        EXPECT_FLOAT_EQ(font.GetHeight(), 0);
        // The question mark has no sprite here either, so the fallback for unknown bytes finds
        // nothing to draw.
        font.Render(0, 0, HGETEXT_LEFT, "A?");
        EXPECT_TRUE(calls().empty());
    }
    mHge->System_SetState(HGE_LOGFILE, "");
    std::ifstream in(log);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_NE(text.str().find("Font " + name + " has incorrect format."), std::string::npos) << text.str();
    std::filesystem::remove(log);
}

TEST_F(FontTest, GlyphLinesByCodeOrQuotedCharacter)
{
    hgeFont font(kGlyphs);
    ASSERT_NE(font.GetTexture(), 0u);
    EXPECT_EQ(mHge->Texture_GetWidth(font.GetTexture()), 64);

    // "Char=41" is the letter A, "Char="B"" the letter B.
    hgeSprite* a = font.GetSprite('A');
    hgeSprite* b = font.GetSprite('B');
    // These must be fatal: both pointers are dereferenced below.
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    float x, y, w, h;
    a->GetTextureRect(&x, &y, &w, &h);
    EXPECT_EQ((std::array<float, 4>{x, y, w, h}), (std::array<float, 4>{0, 0, 10, 12}));
    EXPECT_FLOAT_EQ(font.GetPreWidth('A'), 1);
    EXPECT_FLOAT_EQ(font.GetPostWidth('A'), 2);
    b->GetTextureRect(&x, &y, &w, &h);
    EXPECT_EQ((std::array<float, 4>{x, y, w, h}), (std::array<float, 4>{10, 0, 10, 12}));

    // Too few numbers, a code past 255, no '=': no glyph.
    EXPECT_EQ(font.GetSprite('d'), nullptr);
    EXPECT_EQ(font.GetSprite('Z'), nullptr);
    EXPECT_EQ(font.GetSprite(0), nullptr);
    EXPECT_FLOAT_EQ(font.GetHeight(), 16);
}

TEST_F(FontTest, CentredLinesAreEachCentredAndSpacedByTheHeight)
{
    hgeFont font(kGlyphs);
    font.SetSpacing(1.5f);
    font.Render(100, 10, HGETEXT_CENTER, "a\nbc");

    ASSERT_EQ(calls().size(), 3u);
    // The line "a" is 10 wide and starts at 100 - 5 = 95; "bc" is 20 wide and starts at 100 - 10 =
    // 90, with c following at 100.
    EXPECT_FLOAT_EQ(calls()[0].v[0].x, 95);
    EXPECT_FLOAT_EQ(calls()[0].v[0].y, 10);
    EXPECT_FLOAT_EQ(calls()[1].v[0].x, 90);
    EXPECT_FLOAT_EQ(calls()[2].v[0].x, 100);
    EXPECT_FLOAT_EQ(calls()[1].v[0].y, 34);  // 10 + 16 x 1.5

    newScene();
    font.Render(100, 0, HGETEXT_RIGHT, "bc\na");
    ASSERT_EQ(calls().size(), 3u);
    // Right-aligned lines end at 100: "bc" starts at 100 - 20 = 80 and "a" at 100 - 10 = 90.
    EXPECT_FLOAT_EQ(calls()[0].v[0].x, 80);
    EXPECT_FLOAT_EQ(calls()[2].v[0].x, 90);
}

TEST_F(FontTest, BytesWithoutAGlyphUseTheQuestionMark)
{
    hgeFont font(kGlyphs);
    // A: 10 + pre 1 + post 2; unknown byte: '?' 8; Cyrillic byte 0xC0: '?'.
    EXPECT_FLOAT_EQ(font.GetStringWidth("A\x01"), 21);
    EXPECT_FLOAT_EQ(font.GetStringWidth("\xC0"), 8);
    // With false, measuring stops at the first line break, giving the 10 of "a"; otherwise the
    // later line counts too and the result is the 20 of "bc", not the sum of 30.
    EXPECT_FLOAT_EQ(font.GetStringWidth("a\n\r\nbc", false), 10);
    EXPECT_FLOAT_EQ(font.GetStringWidth("a\n\r\nbc"), 20);
    font.SetScale(2);
    EXPECT_FLOAT_EQ(font.GetStringWidth("bc"), 40);

    // The scale stays set between calls, so it goes back to 1 before positions are checked.
    font.SetScale(1);
    font.Render(0, 0, HGETEXT_LEFT, "A\x01");
    ASSERT_EQ(calls().size(), 2u);
    EXPECT_FLOAT_EQ(calls()[0].v[0].x, 1);   // after A's pre-advance
    EXPECT_FLOAT_EQ(calls()[1].v[0].x, 13);  // after A's width and post-advance
    // The quad starts 20 pixels into the 64 pixel wide texture, past A and B, which shows that
    // another glyph stood in for the unknown byte.
    EXPECT_FLOAT_EQ(calls()[1].v[0].tx * 64, 20);
}

TEST_F(FontTest, SetColorTintsEveryGlyph)
{
    hgeFont font(kGlyphs);
    font.SetColor(0x80FF0000);
    font.Render(0, 0, HGETEXT_LEFT, "Bc");
    ASSERT_EQ(calls().size(), 2u);
    // Colour is held per vertex, so all corners are compared: a missed one would show as a
    // gradient across the glyph.
    for (const hgetest::DrawCall& call : calls())
        for (const hgeVertex& v : call.v) EXPECT_EQ(v.col, 0x80FF0000u);
}

}  // namespace

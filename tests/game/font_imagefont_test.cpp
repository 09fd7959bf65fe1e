/*
 * Checks the guichan-facing game font against the fixture's glyph advances: text width and height,
 * the character under an x position, drawing, and the two views of its font object. The tests
 * build the font from the same fixture file. PlainGraphics ignores drawing requests and only
 * supplies clip offset and colour, so the draw test reads its glyphs from the calls the headless
 * engine recorded.
 */
#include "font_support.h"

#include "helper/hgeimagefont.h"
#include "helper/myfont.h"
#include "hge/hgefont.h"
#include "log.h"

#include <guichan/color.hpp>
#include <guichan/graphics.hpp>
#include <guichan/rectangle.hpp>

namespace {

using ImageFontTest = FontTest;

// The parts of a guichan graphics object a font reads: clip area and colour.
class PlainGraphics : public gcn::Graphics {
public:
    void drawImage(const gcn::Image*, int, int, int, int, int, int) override {}
    void drawPoint(int, int) override {}
    void drawLine(int, int, int, int) override {}
    void drawRectangle(const gcn::Rectangle&) override {}
    void fillRectangle(const gcn::Rectangle&) override {}
    void setColor(const gcn::Color& color) override { mColor = color; }
    const gcn::Color& getColor() const override { return mColor; }

private:
    gcn::Color mColor;
};

TEST_F(ImageFontTest, MeasuresWithTheGameFont)
{
    HGEImageFont font(fixture("test.fnt"));
    EXPECT_EQ(font.getWidth(""), 1);
    // One pixel comes on top of the advances: 13 + 8 + 1 = 22 here, and 13 + 13 + 8 + 1 = 35
    // below.
    EXPECT_EQ(font.getWidth("AB"), 22);
    EXPECT_EQ(font.getWidth("A\nAAB"), 35);  // the widest line
    EXPECT_EQ(font.getHeight(), 16);
}

TEST_F(ImageFontTest, StringIndexIsTheCharacterUnderX)
{
    HGEImageFont font(fixture("test.fnt"));
    // "AB?A": characters 13, 8, 7 and 13 wide, ending at 13, 21, 28, 41.
    struct Case {
        int x;
        int index;
    } cases[] = {{-1, 0}, {0, 0}, {12, 0}, {13, 1}, {20, 1}, {21, 2}, {40, 3}, {41, 4}, {500, 4}};
    // A boundary belongs to the character that starts there: 12 gives 0, 13 gives 1. Left of the
    // text gives 0, past its end the length, 4.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        EXPECT_EQ(font.getStringIndexAt("AB?A", c.x), c.index);
    }
    EXPECT_EQ(font.getStringIndexAt("", 0), 0);
}

TEST_F(ImageFontTest, DrawsInGraphicsColourRelativeToTheClipArea)
{
    HGEImageFont font(fixture("test.fnt"));
    PlainGraphics graphics;
    graphics.pushClipArea(gcn::Rectangle(30, 40, 200, 100));
    graphics.setColor(gcn::Color(0x10, 0x20, 0x30, 0x80));
    font.drawString(&graphics, "AB\nA", 5, 6);

    ASSERT_EQ(calls().size(), 3u);
    // 'A' adds its pre-space of 1 to 30 + 5; 'B' starts at 35 + 13 = 48.
    EXPECT_EQ(glyphLefts(), (std::vector<float>{36, 48, 36}));  // left-aligned at 35
    EXPECT_FLOAT_EQ(calls()[0].v[0].y, 46);
    EXPECT_FLOAT_EQ(calls()[2].v[0].y, 62);
    // The engine's colour has alpha in the top byte, then red, green and blue.
    for (const auto& call : calls()) EXPECT_EQ(call.v[0].col, 0x80102030u);
}

TEST_F(ImageFontTest, EngineFontIsLoadedButNotHandedOut)
{
    HGEImageFont font(fixture("test.fnt"));
    const gcn::HGEImageFont& base = font;
    // The qualified name bypasses virtual dispatch; the plain call below reaches the override,
    // which logs and returns null.
    ASSERT_NE(base.gcn::HGEImageFont::getFont(), nullptr);
    EXPECT_FLOAT_EQ(base.gcn::HGEImageFont::getFont()->GetHeight(), 16);

    zlog::reopen("font_imagefont_test.log");
    EXPECT_EQ(base.getFont(), nullptr);
    std::ifstream in("font_imagefont_test.log");
    std::string line;
    std::getline(in, line);
    EXPECT_NE(line.find("helper\\hgeimagefont ["), std::string::npos) << line;
    EXPECT_NE(line.find("] : getFont() in HGEImageFont not implemented yet"), std::string::npos) << line;
}

}  // namespace

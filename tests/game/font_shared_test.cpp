// The engine font and the game font read the same ".fnt" files: one reading
// serves both, they share the decoded page, and they lay text out alike
// on whole pixels.
#include "font_support.h"

#include "helper/hgeimagefont.h"
#include "helper/myfont.h"
#include "hge/hgefont.h"
#include "hge/hgefontface.h"

#include <functional>

namespace {

using SharedFontTest = FontTest;

TEST_F(SharedFontTest, FontsOfOneFileReadItOnceAndShareItsPage)
{
    const std::string path = fixture("test.fnt");
    const int before = hgeFontFace::filesRead();
    HTEXTURE page = 0;
    {
        hgeFont engineFont(path.c_str());
        MyFont gameFont(path);
        EXPECT_EQ(hgeFontFace::filesRead() - before, 1);
        page = engineFont.GetTexture();
        ASSERT_NE(page, 0u);
        EXPECT_EQ(gameFont.getTexture(), page);
        EXPECT_EQ(mHge->Texture_GetWidth(page), 64);

        // The GUI font builds both of its fonts from the file still in use.
        HGEImageFont guiFont(path);
        EXPECT_EQ(guiFont.getMyFont().getTexture(), page);
        EXPECT_EQ(hgeFontFace::filesRead() - before, 1);
    }
    // The page went with the last font that showed it...
    EXPECT_EQ(mHge->Texture_GetWidth(page), 0);
    // ...and a font made afterwards reads the file afresh.
    MyFont later(path);
    EXPECT_EQ(hgeFontFace::filesRead() - before, 2);
    EXPECT_NE(later.getTexture(), 0u);
}

TEST_F(SharedFontTest, BothFontsCentreAndStepLinesOnWholePixels)
{
    // "B?" is 15 wide (B 8, '?' 6 + 1): centred on 100 it starts at
    // 100 - int(7.5) = 93, not 92 as rounding would give; "A" (13) starts at
    // 100 - int(6.5) = 94 and is drawn after its pre-space of 1. The engine
    // font steps lines by int(16 x 1.1) = 17, not 18.
    const std::string path = fixture("test.fnt");
    struct Case {
        const char* name;
        std::function<void()> render;
        float secondLineY;
    } cases[] = {
        {"hgeFont",
         [&] {
             hgeFont font(path.c_str());
             font.SetSpacing(1.1f);
             font.Render(100, 50, HGETEXT_CENTER, "B?\nA");
         },
         67},
        {"MyFont",
         [&] {
             MyFont font(path);
             font.render(100, 50, 2, "B?\nA");
         },
         66},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        newScene();
        c.render();
        EXPECT_EQ(glyphLefts(), (std::vector<float>{93, 101, 95}));
        ASSERT_EQ(calls().size(), 3u);
        EXPECT_FLOAT_EQ(calls()[0].v[0].y, 50);
        EXPECT_FLOAT_EQ(calls()[2].v[0].y, c.secondLineY);
    }
}

}  // namespace

/*
 * Measures and draws text with an hgeFont that each object owns. Drawing takes its colour and
 * offset from the graphics passed in, so that needs a current clip area.
 */
#include "hgeimagefont.hpp"

#include <guichan/cliprectangle.hpp>
#include <guichan/color.hpp>
#include <guichan/graphics.hpp>

#include "hge/hgefont.h"

namespace gcn {

HGEImageFont::HGEImageFont(const std::string& filename) : mHGEFont(new hgeFont(filename.c_str())) {}

HGEImageFont::~HGEImageFont()
{
    delete mHGEFont;
}

hgeFont* HGEImageFont::getFont() const
{
    return mHGEFont;
}

int HGEImageFont::getWidth(const std::string& text) const
{
    // With true the widest line of a multi-line text counts; the cast drops any fraction.
    return static_cast<int>(mHGEFont->GetStringWidth(text.c_str(), true));
}

int HGEImageFont::getHeight() const
{
    return static_cast<int>(mHGEFont->GetHeight());
}

int HGEImageFont::getStringIndexAt(const std::string& text, int x) const
{
    char single[2] = {0, 0};
    int width = 0;
    // Adds up character widths until they exceed x. With 8-pixel characters, x = 10 gives index 1
    // (8, then 16); x at or past the full width gives text.size().
    for (size_t i = 0; i < text.size(); ++i) {
        single[0] = text[i];
        width += static_cast<int>(mHGEFont->GetStringWidth(single, false));
        if (width > x) {
            return static_cast<int>(i);
        }
    }
    return static_cast<int>(text.size());
}

void HGEImageFont::drawString(Graphics* graphics, const std::string& text, int x, int y)
{
    const ClipRectangle& clip = graphics->getCurrentClipArea();
    const Color& color = graphics->getColor();
    mHGEFont->SetColor((static_cast<DWORD>(color.a) << 24) | (static_cast<DWORD>(color.r) << 16) |
                       (static_cast<DWORD>(color.g) << 8) | static_cast<DWORD>(color.b));
    // The offsets turn widget coordinates into screen ones: x = 5 in an area offset by 100 is
    // drawn at 105.
    mHGEFont->Render(static_cast<float>(x + clip.xOffset), static_cast<float>(y + clip.yOffset), HGETEXT_LEFT,
                     text.c_str());
}

}  // namespace gcn

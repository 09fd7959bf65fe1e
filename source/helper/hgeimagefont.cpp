/*
 * Passes guichan's font calls on to the owned MyFont, cutting its float measures to whole pixels
 * and turning guichan's colour and clip offset into the arguments MyFont::render() takes.
 */
#include "helper/hgeimagefont.h"

#include <guichan/cliprectangle.hpp>
#include <guichan/color.hpp>
#include <guichan/graphics.hpp>

#include "helper/myfont.h"
#include "log.h"

#include <string_view>

HGEImageFont::HGEImageFont(const std::string& filename)
    : gcn::HGEImageFont(filename), mFont(std::make_unique<MyFont>(filename))
{
}

// Defined here, where MyFont is complete: the header only forward-declares it, and unique_ptr
// needs the full type to delete it.
HGEImageFont::~HGEImageFont() = default;

int HGEImageFont::getWidth(const std::string& text) const
{
    return static_cast<int>(mFont->getStringWidth(text, true)) + 1;
}

int HGEImageFont::getHeight() const
{
    return static_cast<int>(mFont->getHeight());
}

int HGEImageFont::getStringIndexAt(const std::string& text, int x) const
{
    const std::string_view all(text);
    int width = 0;
    for (size_t i = 0; i < all.size(); ++i) {
        // With widths 8 and 6, x = 7 gives 0, x = 8 gives 1 and x = 14 gives 2, the length.
        width += static_cast<int>(mFont->getStringWidth(all.substr(i, 1), true));
        if (width > x) {
            return static_cast<int>(i);
        }
    }
    return static_cast<int>(all.size());
}

void HGEImageFont::drawString(gcn::Graphics* graphics, const std::string& text, int x, int y)
{
    const gcn::ClipRectangle& clip = graphics->getCurrentClipArea();
    const gcn::Color& color = graphics->getColor();
    // Alpha goes in the top byte, then red, green and blue: 255, 255, 128, 0 becomes 0xFFFF8000.
    mFont->setColor((static_cast<DWORD>(color.a) << 24) | (static_cast<DWORD>(color.r) << 16) |
                    (static_cast<DWORD>(color.g) << 8) | static_cast<DWORD>(color.b));
    mFont->render(static_cast<float>(x + clip.xOffset), static_cast<float>(y + clip.yOffset), 0, text);
}

hgeFont* HGEImageFont::getFont() const
{
    LOG_INFO("getFont() in HGEImageFont not implemented yet");
    return nullptr;
}

// One of the game's bitmap fonts (the .fnt and its page that fonttool
// writes), read back so that pictures can carry text in the game's own
// letters.
#pragma once

#include "canvas.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

class BitmapFont {
public:
    // Reads <path>.fnt and the page it names beside it; false with the
    // reason in error when either is missing or malformed.
    bool load(const std::string& fntPath, std::string& error);

    // The text with its top-left corner at (x, y), the page's coverage
    // tinted with the colour. Characters the font lacks are skipped.
    void draw(Canvas& canvas, float x, float y, const std::string& text, const Color& color) const;
    // Advance of the whole text in pixels.
    int width(const std::string& text) const;

private:
    struct Glyph {
        bool present = false;
        int x = 0, y = 0, w = 0, h = 0, pre = 0, post = 0;
    };

    std::array<Glyph, 256> mGlyphs{};
    std::vector<uint8_t> mAlpha;  // the page's alpha, row by row
    int mPageWidth = 0;
    int mPageHeight = 0;
};

// What a ".fnt" bitmap font file describes: its glyph rectangles and
// advances, and the texture pages they are cut from. Both font classes
// (the engine's hgeFont and the game's MyFont) read their files through
// here, and the fonts made from one file share one face: the file is read
// and its picture decoded once, however many font objects show it.
#pragma once

#include <hge.h>

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class hgeFontFace {
public:
    struct Glyph {
        bool defined = false;
        HTEXTURE tex = 0;  // 0 for a glyph listed before any page
        float x = 0, y = 0, w = 0, h = 0;
        float pre = 0, post = 0;
    };

    // Where a font's bytes come from. readText: the description at a path,
    // false when there is none. loadPage: the texture of a "Bitmap" name
    // for the description at path, 0 when it cannot be had.
    struct Source {
        std::function<bool(const std::string& path, std::string& bytes)> readText;
        std::function<HTEXTURE(const std::string& path, const std::string& name)> loadPage;
    };

    // The face of the file at path: the one a living font already holds,
    // else read and decoded now. Null when the description cannot be read.
    // A description with a wrong first line gives a face without glyphs
    // whose badFormat() is true (each font logs that itself).
    static std::shared_ptr<const hgeFontFace> open(const std::string& path, const Source& source);

    // Parses one description. Pages are asked of loadPage in order; a page
    // that cannot be had ends the reading (earlier glyphs stay).
    hgeFontFace(std::string_view text, const std::function<HTEXTURE(const std::string& name)>& loadPage);
    hgeFontFace(const hgeFontFace&) = delete;
    hgeFontFace& operator=(const hgeFontFace&) = delete;
    ~hgeFontFace();

    bool badFormat() const { return mBadFormat; }
    // Why the description is not a usable font: a wrong first line, a page
    // that could not be had, or no glyph at all; empty for a sound file.
    const std::string& problem() const { return mProblem; }
    // Glyph lines ("Char=...") that did not parse: their characters are
    // not drawn, the rest of the font is.
    int badGlyphLines() const { return mBadGlyphLines; }
    const Glyph& glyph(unsigned char chr) const { return mGlyphs[chr]; }
    // The glyph drawn for a byte: its own, else the '?' glyph, else -1.
    int glyphIndex(unsigned char chr) const;
    // The tallest glyph.
    float height() const { return mHeight; }
    // The first page (0 without one).
    HTEXTURE texture() const { return mPages.empty() ? 0 : mPages.front(); }

    // Unscaled width: per line the sum of glyph width + pre + post +
    // tracking; without multiline the first line's, otherwise the widest.
    float stringWidth(std::string_view text, bool multiline, float tracking) const;

    // Layout positions are whole pixels, cut toward zero: half a line's
    // width for centring, and the step from one line to the next.
    static float whole(float value) { return float(int(value)); }

    // Descriptions read so far in this process (to check that a file is
    // read once however many fonts show it).
    static int filesRead();

private:
    // False when the line does not describe a glyph.
    bool parseChar(std::string_view line, HTEXTURE page);

    HGE* mHge;
    std::vector<HTEXTURE> mPages;
    std::array<Glyph, 256> mGlyphs{};
    float mHeight = 0.0f;
    bool mBadFormat = false;
    std::string mProblem;
    int mBadGlyphLines = 0;
};

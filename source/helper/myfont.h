// The game's bitmap font: glyphs cut from one texture as a ".fnt" description
// file lists them. Loaded from the disk, or from the resource pack when the
// file is not on disk. Text is 8-bit (code page 1251), one glyph per byte.
// The file and its page are read once and shared with every other font of
// the same file while it lives (hgeFontFace).
#pragma once

#include <hge.h>

#include <memory>
#include <string>
#include <string_view>

class hgeFontFace;
class hgeSprite;

class MyFont {
public:
    // path: the description file, as the resource manager builds it (current
    // directory + "data\fonts\" + file name).
    explicit MyFont(const std::string& path);
    MyFont(const MyFont&) = delete;
    MyFont& operator=(const MyFont&) = delete;
    ~MyFont();

    // align: 0 left, 1 right, 2 centre (only the two low bits count); every
    // line of the text is aligned on x by itself.
    void render(float x, float y, int align, std::string_view text);
    // Formats like printf (at most 1,023 characters) and renders the result.
    void printf(float x, float y, int align, const char* format, ...) __attribute__((format(printf, 5, 6)));

    // Without multiline the width of the first line, otherwise the widest.
    float getStringWidth(std::string_view text, bool multiline = true) const;

    // The tint of every glyph (ARGB).
    void setColor(DWORD color);
    DWORD getColor() const { return mColor; }

    // The tallest glyph: the distance between lines.
    float getHeight() const { return mHeight; }
    // The glyph of a byte, or null when the font has none.
    const hgeSprite* getGlyph(unsigned char chr) const { return mLetters[chr]; }
    HTEXTURE getTexture() const { return mTexture; }
    // Why the description file could not be used as a font; empty when it
    // parsed (or when there was no file at all).
    std::string problem() const;
    // Glyph lines of the file that did not parse (see hgeFontFace).
    int badGlyphLines() const;
    // The characters the game's texts are written in: code page 1251 from
    // the blank up, without DEL and the one code (0x98) the page leaves out.
    static constexpr int kTextCharacters = 222;
    static bool isTextCharacter(unsigned char chr) { return chr >= 0x20 && chr != 0x7f && chr != 0x98; }
    // How many of those the font has no glyph for: a file cut short misses
    // the glyph lines after the cut.
    int missingCharacters() const;

private:
    // The description at path, from the disk or else the pack; false when
    // neither has it. A file on disk that cannot be read is fatal.
    static bool readDescription(HGE* hge, const std::string& path, std::string& text);
    // A "Bitmap" page next to the description, or else in the pack.
    static HTEXTURE loadPage(HGE* hge, const std::string& path, const std::string& name);
    // The glyph drawn for a byte: its own, else the '?' glyph, else -1.
    int glyphIndex(unsigned char chr) const;
    float lineStart(float x, int align, std::string_view rest) const;

    HGE* mHge;
    char mBuffer[1024];
    // The file's glyphs and pages, shared with the other fonts of the file.
    std::shared_ptr<const hgeFontFace> mFace;
    HTEXTURE mTexture = 0;
    hgeSprite* mLetters[256] = {};
    float mPre[256] = {};
    float mPost[256] = {};
    float mHeight = 0.0f;
    float mScale = 1.0f;
    float mProportion = 1.0f;
    float mRot = 0.0f;
    float mTracking = 0.0f;
    float mSpacing = 1.0f;
    DWORD mColor = 0xFFFFFFFF;
    float mZ = 0.5f;
    int mBlend = BLEND_DEFAULT;
};

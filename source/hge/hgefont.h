// The engine's bitmap font: glyphs cut from one texture, described by a
// ".fnt" text file. Text is 8-bit (code page 1251), one glyph per byte value.
// The file and its texture are read once and shared with every other font
// made from the same file while it lives (hgeFontFace).
#pragma once

#include <hge.h>

#include "hge/hgesprite.h"

#include <memory>

class hgeFontFace;

#define HGETEXT_LEFT 0
#define HGETEXT_RIGHT 1
#define HGETEXT_CENTER 2
#define HGETEXT_HORZMASK 0x03

class hgeFont {
public:
    // A file that cannot be read or has the wrong header leaves the font
    // without glyphs (the wrong header is logged).
    explicit hgeFont(const char* filename, bool mipmap = false);
    hgeFont(const hgeFont&) = delete;
    hgeFont& operator=(const hgeFont&) = delete;
    ~hgeFont();

    // align: HGETEXT_LEFT, HGETEXT_RIGHT or HGETEXT_CENTER; '\n' starts a new
    // line aligned the same way.
    void Render(float x, float y, int align, const char* text);

    void SetColor(DWORD color);
    void SetZ(float z);
    void SetBlendMode(int blend);
    void SetScale(float scale) { mScale = scale; }
    void SetProportion(float proportion) { mProportion = proportion; }
    void SetRotation(float rot) { mRot = rot; }
    void SetTracking(float tracking) { mTracking = tracking; }
    void SetSpacing(float spacing) { mSpacing = spacing; }

    DWORD GetColor() const { return mColor; }
    float GetZ() const { return mZ; }
    int GetBlendMode() const { return mBlend; }
    float GetScale() const { return mScale; }
    float GetProportion() const { return mProportion; }
    float GetRotation() const { return mRot; }
    float GetTracking() const { return mTracking; }
    float GetSpacing() const { return mSpacing; }
    HTEXTURE GetTexture() const { return mTexture; }

    // The glyph of a byte, or null.
    hgeSprite* GetSprite(unsigned char chr) const { return mLetters[chr]; }
    float GetPreWidth(unsigned char chr) const { return mPre[chr]; }
    float GetPostWidth(unsigned char chr) const { return mPost[chr]; }
    float GetHeight() const { return mHeight; }
    // Without multiline only the first line counts; bytes without a glyph
    // count as '?'.
    float GetStringWidth(const char* text, bool multiline = true) const;

private:
    // The glyph drawn for a byte: its own, else '?', else none.
    int glyphIndex(unsigned char chr) const;
    float lineStart(float x, int align, const char* text) const;

    HGE* mHge;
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

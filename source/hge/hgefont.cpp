/*
 * Draws lines of text with one sprite per glyph, cut from a face that hgeFontFace reads through
 * the two callbacks set up in the constructor. Render and GetStringWidth both add up pre width,
 * glyph width, post width and tracking, so alignment matches what is drawn. Colour, depth and
 * blend mode live in the sprites, so their setters visit all letters, while scale, rotation and
 * spacing are applied at drawing time.
 */
#include "hge/hgefont.h"

#include "hge/hgefontface.h"

#include <string>

namespace {

// The texture file sits next to the font file.
std::string siblingPath(const std::string& fontPath, const std::string& name)
{
    std::size_t cut = fontPath.rfind('\\');
    // fonts\a.fnt and b.png give fonts\b.png; a path without a folder gives the bare name.
    if (cut == std::string::npos) cut = fontPath.rfind('/');
    if (cut == std::string::npos) return name;
    return fontPath.substr(0, cut + 1) + name;
}

}  // namespace

hgeFont::hgeFont(const char* filename, bool mipmap) : mHge(hgeCreate(HGE_VERSION))
{
    HGE* hge = mHge;
    hgeFontFace::Source source;
    source.readText = [hge](const std::string& path, std::string& bytes) {
        DWORD size = 0;
        void* data = hge->Resource_Load(path.c_str(), &size);
        if (!data) return false;
        bytes.assign(static_cast<const char*>(data), size);
        hge->Resource_Free(data);
        return true;
    };
    source.loadPage = [hge, mipmap](const std::string& path, const std::string& name) {
        return hge->Texture_Load(siblingPath(path, name).c_str(), 0, mipmap);
    };
    mFace = hgeFontFace::open(filename ? filename : "", source);
    // Without a face every letter stays null, glyphIndex gives -1 and widths are 0, so Render
    // draws nothing.
    if (!mFace) return;
    if (mFace->badFormat()) {
        mHge->System_Log("Font %s has incorrect format.", filename);
        return;
    }
    mTexture = mFace->texture();
    mHeight = mFace->height();
    for (int code = 0; code < 256; ++code) {
        const hgeFontFace::Glyph& glyph = mFace->glyph(static_cast<unsigned char>(code));
        if (!glyph.defined) continue;
        mLetters[code] = new hgeSprite(glyph.tex, glyph.x, glyph.y, glyph.w, glyph.h);
        mPre[code] = glyph.pre;
        mPost[code] = glyph.post;
    }
}

hgeFont::~hgeFont()
{
    for (hgeSprite* letter : mLetters) delete letter;
    // The texture belongs to the face, which other fonts may share.
    mFace.reset();
    mHge->Release();
}

int hgeFont::glyphIndex(unsigned char chr) const
{
    return mFace ? mFace->glyphIndex(chr) : -1;
}

float hgeFont::lineStart(float x, int align, const char* text) const
{
    if (align == HGETEXT_RIGHT) return x - GetStringWidth(text, false);
    // Half a width of 25 is 12.5, cut to 12, which keeps centred text on whole pixels when x is
    // whole.
    if (align == HGETEXT_CENTER) return x - hgeFontFace::whole(GetStringWidth(text, false) / 2.0f);
    return x;
}

void hgeFont::Render(float x, float y, int align, const char* text)
{
    align &= HGETEXT_HORZMASK;
    float fx = lineStart(x, align, text);
    for (const char* c = text; *c; ++c) {
        if (*c == '\n') {
            y += hgeFontFace::whole(mHeight * mScale * mSpacing);
            // The width is measured from just after the line break up to the next one, so each
            // line is aligned by itself.
            fx = lineStart(x, align, c + 1);
            continue;
        }
        const int i = glyphIndex(static_cast<unsigned char>(*c));
        // An index of 0 or more means a defined glyph, for which the constructor made a sprite, so
        // mLetters[i] is not null below.
        if (i < 0) continue;
        fx += mPre[i] * mScale * mProportion;
        mLetters[i]->RenderEx(fx, y, mRot, mScale * mProportion, mScale);
        fx += (mLetters[i]->GetWidth() + mPost[i] + mTracking) * mScale * mProportion;
    }
}

float hgeFont::GetStringWidth(const char* text, bool multiline) const
{
    if (!mFace) return 0.0f;
    return mFace->stringWidth(text, multiline, mTracking) * mScale * mProportion;
}

void hgeFont::SetColor(DWORD color)
{
    mColor = color;
    for (hgeSprite* letter : mLetters)
        if (letter) letter->SetColor(color);
}

void hgeFont::SetZ(float z)
{
    mZ = z;
    for (hgeSprite* letter : mLetters)
        if (letter) letter->SetZ(z);
}

void hgeFont::SetBlendMode(int blend)
{
    mBlend = blend;
    for (hgeSprite* letter : mLetters)
        if (letter) letter->SetBlendMode(blend);
}

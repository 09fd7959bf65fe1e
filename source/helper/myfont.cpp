/*
 * Loads a bitmap font and draws text with it, one sprite per defined character code. The
 * constructor opens an hgeFontFace through two callbacks, readDescription() and loadPage(), which
 * try a loose file first and the pack second. The face keeps the texture and answers measuring and
 * glyph lookups; the sprites and the colour, scale and spacing belong to each MyFont. A font
 * without a face stays usable: it measures 0 and draws nothing.
 */
#include "helper/myfont.h"

#include <hgepath.h>

#include "helper/packer.h"
#include "helper/utilstext.h"
#include "hge/hgefontface.h"
#include "hge/hgesprite.h"
#include "log.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstring>

namespace {

const char kFontFolder[] = "data\\fonts\\";

// The folder part of a path, up to its last backslash, or its last slash when
// it has no backslash; "" when it has neither.
std::string folderOf(const std::string& path)
{
    // The separator is kept so that a page name can be appended directly: "data\fonts\a.fnt" gives
    // "data\fonts\".
    size_t cut = path.rfind('\\');
    if (cut == std::string::npos) {
        cut = path.rfind('/');
    }
    return cut == std::string::npos ? std::string() : path.substr(0, cut + 1);
}

}  // namespace

MyFont::MyFont(const std::string& path) : mHge(hgeCreate(HGE_VERSION))
{
    mBuffer[0] = '\0';
    try {
        // The callbacks capture this pointer by value instead of the font, since a shared face may
        // outlive the font that opened it.
        HGE* hge = mHge;
        hgeFontFace::Source source;
        source.readText = [hge](const std::string& file, std::string& text) {
            return readDescription(hge, file, text);
        };
        source.loadPage = [hge](const std::string& file, const std::string& name) {
            return loadPage(hge, file, name);
        };
        mFace = hgeFontFace::open(path, source);
    } catch (...) {
        // A fatal report may unwind (tests replace its exit): give back what
        // the destructor would have.
        mHge->Release();
        throw;
    }
    if (!mFace) {
        return;  // no file and no pack: the font stays empty
    }
    // The face is kept although no sprites are made, so problem() and badGlyphLines() can still
    // report on it.
    if (mFace->badFormat()) {
        mHge->System_Log("Font %s has incorrect format.", path.c_str());
        return;
    }
    mTexture = mFace->texture();
    mHeight = mFace->height();
    for (int code = 0; code < 256; ++code) {
        const hgeFontFace::Glyph& glyph = mFace->glyph(static_cast<unsigned char>(code));
        if (!glyph.defined) {
            continue;
        }
        hgeSprite* letter = new hgeSprite(glyph.tex, glyph.x, glyph.y, glyph.w, glyph.h);
        letter->SetColor(mColor);
        letter->SetZ(mZ);
        letter->SetBlendMode(mBlend);
        mLetters[code] = letter;
        mPre[code] = glyph.pre;
        mPost[code] = glyph.post;
    }
}

MyFont::~MyFont()
{
    // Codes without a glyph hold null, which delete accepts.
    for (hgeSprite* letter : mLetters) {
        delete letter;
    }
    // The texture belongs to the face, which other fonts may share.
    mFace.reset();
    mHge->Release();
}

bool MyFont::readDescription(HGE* hge, const std::string& path, std::string& text)
{
    if (hgeFileExists(path)) {
        DWORD size = 0;
        void* data = hge->Resource_Load(path.c_str(), &size);
        if (!data) {
            // Only a file that exists but does not load is fatal; one found nowhere just returns
            // false.
            LOG_FATAL("Could not loaf file " << path);
        }
        text.assign(static_cast<const char*>(data), size);
        hge->Resource_Free(data);
        return true;
    }
    uint32_t size = 0;
    // The pack is searched under kFontFolder, whatever folder path names. The returned array is
    // the caller's to delete.
    char* data = Packer::instance()->getFile(kFontFolder + Utils::getFileName(path), size);
    if (!data) {
        return false;
    }
    text.assign(data, size);
    delete[] data;
    return true;
}

HTEXTURE MyFont::loadPage(HGE* hge, const std::string& path, const std::string& name)
{
    const std::string texturePath = folderOf(path) + name;
    if (hgeFileExists(texturePath)) {
        return hge->Texture_Load(texturePath.c_str());
    }
    uint32_t size = 0;
    char* data = Packer::instance()->getFile(kFontFolder + Utils::getFileName(name), size);
    if (!data) {
        return 0;
    }
    // Given a size, HGE takes data as the image's bytes in memory, not as a file name.
    const HTEXTURE texture = hge->Texture_Load(data, size);
    delete[] data;
    return texture;
}

std::string MyFont::problem() const
{
    return mFace ? mFace->problem() : std::string();
}

int MyFont::badGlyphLines() const
{
    return mFace ? mFace->badGlyphLines() : 0;
}

int MyFont::missingCharacters() const
{
    int missing = 0;
    for (int code = 0; code < 256; ++code) {
        if (isTextCharacter(static_cast<unsigned char>(code)) && !mLetters[code])
            ++missing;
    }
    return missing;
}

// Returns -1 without a face. Any other result must be a code that has a sprite, because render()
// uses mLetters[i] without a null check.
int MyFont::glyphIndex(unsigned char chr) const
{
    return mFace ? mFace->glyphIndex(chr) : -1;
}

float MyFont::getStringWidth(std::string_view text, bool multiline) const
{
    if (!mFace) {
        return 0.0f;
    }
    // Tracking goes in unscaled because the whole sum is scaled here, matching the advance in
    // render().
    return mFace->stringWidth(text, multiline, mTracking) * mScale * mProportion;
}

// rest runs from the line's start to the end of the text, later lines included, so the width is
// asked for with multiline off.
float MyFont::lineStart(float x, int align, std::string_view rest) const
{
    if (align == 1) {
        return x - getStringWidth(rest, false);
    }
    if (align == 2) {
        return x - hgeFontFace::whole(getStringWidth(rest, false) / 2.0f);
    }
    return x;
}

void MyFont::render(float x, float y, int align, std::string_view text)
{
    // Only the low two bits choose the alignment: 6 centres like 2, and 3 starts at x like 0.
    align &= 3;
    float fx = lineStart(x, align, text);
    for (size_t at = 0; at < text.size(); ++at) {
        if (text[at] == '\n') {
            y += hgeFontFace::whole(mHeight * mScale * mSpacing);
            fx = lineStart(x, align, text.substr(at + 1));
            continue;
        }
        const int i = glyphIndex(static_cast<unsigned char>(text[at]));
        if (i < 0) {
            continue;
        }
        // With pre 1, width 8, post 1, no tracking, scale 2 and proportion 1, the glyph is drawn 2
        // pixels on and the next one starts 18 after that.
        fx += mPre[i] * mScale * mProportion;
        mLetters[i]->SetColor(mColor);
        mLetters[i]->RenderEx(fx, y, mRot, mScale * mProportion, mScale);
        fx += (mLetters[i]->GetWidth() + mPost[i] + mTracking) * mScale * mProportion;
    }
}

void MyFont::printf(float x, float y, int align, const char* format, ...)
{
    va_list args;
    va_start(args, format);
    // Text too long for mBuffer is cut to fit; a negative result is a formatting error, and then
    // nothing is drawn.
    if (std::vsnprintf(mBuffer, sizeof mBuffer, format, args) < 0) {
        mBuffer[0] = '\0';
    }
    va_end(args);
    render(x, y, align, mBuffer);
}

void MyFont::setColor(DWORD color)
{
    // Widgets change the colour several times a frame; each glyph takes it
    // when it is drawn, not all 256 at every change.
    mColor = color;
}

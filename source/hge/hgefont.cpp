#include "hge/hgefont.h"

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

namespace {

const char kHeaderTag[] = "[HGEFONT]";

int roundToInt(float value)
{
    return int(std::lrint(value));
}

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

// The texture file sits next to the font file.
std::string siblingPath(const std::string& fontPath, const std::string& name)
{
    std::size_t cut = fontPath.rfind('\\');
    if (cut == std::string::npos) cut = fontPath.rfind('/');
    if (cut == std::string::npos) return name;
    return fontPath.substr(0, cut + 1) + name;
}

// "Bitmap = name": the name is the first run of non-blank characters after
// the '='. Empty when the line does not have that form.
std::string bitmapName(const std::string& line)
{
    std::size_t pos = std::strlen("Bitmap");
    while (pos < line.size() && std::isspace(static_cast<unsigned char>(line[pos]))) ++pos;
    if (pos >= line.size() || line[pos] != '=') return {};
    ++pos;
    while (pos < line.size() && std::isspace(static_cast<unsigned char>(line[pos]))) ++pos;
    std::size_t end = pos;
    while (end < line.size() && !std::isspace(static_cast<unsigned char>(line[end]))) ++end;
    return line.substr(pos, end - pos);
}

int hexDigit(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

// Reads ", n" (blanks allowed around the comma) at *cursor.
bool readNumber(const char*& cursor, int& value)
{
    while (std::isspace(static_cast<unsigned char>(*cursor))) ++cursor;
    if (*cursor != ',') return false;
    ++cursor;
    char* end = nullptr;
    const long number = std::strtol(cursor, &end, 10);
    if (end == cursor) return false;
    cursor = end;
    value = int(number);
    return true;
}

struct GlyphLine {
    int code;
    int values[6];  // x, y, w, h, pre, post
};

// "Char = <"c" or hex code>, x, y, w, h, pre, post". False for a line that
// is incomplete or names a code above 255.
bool parseGlyph(const std::string& line, GlyphLine& glyph)
{
    const std::size_t equals = line.find('=');
    if (equals == std::string::npos) return false;
    const char* cursor = line.c_str() + equals + 1;
    while (isBlank(*cursor)) ++cursor;

    if (*cursor == '"') {
        ++cursor;
        if (!*cursor) return false;
        glyph.code = static_cast<unsigned char>(*cursor++);
        if (*cursor) ++cursor;  // the closing quote
    } else {
        int code = 0;
        for (int digit; (digit = hexDigit(*cursor)) >= 0; ++cursor) {
            // Saturate: any code past 255 is rejected anyway.
            code = code > 255 ? 256 : code * 16 + digit;
        }
        if (code > 255) return false;
        glyph.code = code;
    }
    for (int& value : glyph.values)
        if (!readNumber(cursor, value)) return false;
    return true;
}

}  // namespace

hgeFont::hgeFont(const char* filename, bool mipmap) : mHge(hgeCreate(HGE_VERSION))
{
    DWORD size = 0;
    void* data = mHge->Resource_Load(filename, &size);
    if (!data) return;
    const std::string text(static_cast<const char*>(data), size);
    mHge->Resource_Free(data);
    parse(filename, text.c_str(), mipmap);
}

hgeFont::~hgeFont()
{
    for (hgeSprite* letter : mLetters) delete letter;
    if (mTexture) mHge->Texture_Free(mTexture);
    mHge->Release();
}

void hgeFont::parse(const char* filename, const char* text, bool mipmap)
{
    bool first = true;
    std::string line;
    for (const char* cursor = text; *cursor;) {
        const std::size_t length = std::strcspn(cursor, "\r\n");
        line.assign(cursor, length);
        cursor += length;
        while (*cursor == '\r' || *cursor == '\n') ++cursor;
        if (line.empty()) continue;

        if (first) {
            first = false;
            if (line != kHeaderTag) {
                mHge->System_Log("Font %s has incorrect format.", filename);
                return;
            }
            continue;
        }

        if (line.starts_with("Bitmap")) {
            // Glyphs already cut keep pointing at the first texture.
            if (mTexture) continue;
            const std::string name = bitmapName(line);
            if (name.empty()) continue;
            mTexture = mHge->Texture_Load(siblingPath(filename, name).c_str(), 0, mipmap);
            if (!mTexture) return;
        } else if (line.starts_with("Char")) {
            GlyphLine glyph;
            if (!parseGlyph(line, glyph)) continue;
            const int* v = glyph.values;
            delete mLetters[glyph.code];
            mLetters[glyph.code] = new hgeSprite(mTexture, float(v[0]), float(v[1]), float(v[2]), float(v[3]));
            mPre[glyph.code] = float(v[4]);
            mPost[glyph.code] = float(v[5]);
            if (float(v[3]) > mHeight) mHeight = float(v[3]);
        }
    }
}

int hgeFont::glyphIndex(unsigned char chr) const
{
    if (mLetters[chr]) return chr;
    if (mLetters['?']) return '?';
    return -1;
}

float hgeFont::lineStart(float x, int align, const char* text) const
{
    if (align == HGETEXT_RIGHT) return x - GetStringWidth(text, false);
    if (align == HGETEXT_CENTER) return x - float(roundToInt(GetStringWidth(text, false) / 2.0f));
    return x;
}

void hgeFont::Render(float x, float y, int align, const char* text)
{
    align &= HGETEXT_HORZMASK;
    float fx = lineStart(x, align, text);
    for (const char* c = text; *c; ++c) {
        if (*c == '\n') {
            y += float(roundToInt(mHeight * mScale * mSpacing));
            fx = lineStart(x, align, c + 1);
            continue;
        }
        const int i = glyphIndex(static_cast<unsigned char>(*c));
        if (i < 0) continue;
        fx += mPre[i] * mScale * mProportion;
        mLetters[i]->RenderEx(fx, y, mRot, mScale * mProportion, mScale);
        fx += (mLetters[i]->GetWidth() + mPost[i] + mTracking) * mScale * mProportion;
    }
}

float hgeFont::GetStringWidth(const char* text, bool multiline) const
{
    float widest = 0.0f;
    const char* c = text;
    while (*c) {
        float line = 0.0f;
        for (; *c && *c != '\n'; ++c) {
            const int i = glyphIndex(static_cast<unsigned char>(*c));
            if (i >= 0) line += mLetters[i]->GetWidth() + mPre[i] + mPost[i] + mTracking;
        }
        if (!multiline) return line * mScale * mProportion;
        if (line > widest) widest = line;
        while (*c == '\n' || *c == '\r') ++c;
    }
    return widest * mScale * mProportion;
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

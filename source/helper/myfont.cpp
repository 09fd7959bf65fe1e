#include "helper/myfont.h"

#include <hgepath.h>

#include "helper/packer.h"
#include "helper/utilstext.h"
#include "hge/hgesprite.h"
#include "log.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstring>

namespace {

const char kFontFolder[] = "data\\fonts\\";

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

int hexDigit(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

bool startsWith(const std::string& line, const char* tag)
{
    return line.compare(0, std::strlen(tag), tag) == 0;
}

// The folder part of a path, up to its last backslash, or its last slash when
// it has no backslash; "" when it has neither.
std::string folderOf(const std::string& path)
{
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
        std::string text;
        if (readDescription(path, text)) {
            parse(path, text);
        }
    } catch (...) {
        // A fatal report may unwind (tests replace its exit): give back what
        // the destructor would have.
        releaseAll();
        throw;
    }
}

MyFont::~MyFont()
{
    releaseAll();
}

void MyFont::releaseAll()
{
    for (hgeSprite*& letter : mLetters) {
        delete letter;
        letter = nullptr;
    }
    for (HTEXTURE texture : mOlderTextures) {
        mHge->Texture_Free(texture);
    }
    mOlderTextures.clear();
    if (mTexture) {
        mHge->Texture_Free(mTexture);
        mTexture = 0;
    }
    mHge->Release();
}

bool MyFont::readDescription(const std::string& path, std::string& text)
{
    if (hgeFileExists(path)) {
        DWORD size = 0;
        void* data = mHge->Resource_Load(path.c_str(), &size);
        if (!data) {
            LOG_FATAL("Could not loaf file " << path);
        }
        text.assign(static_cast<const char*>(data), size);
        mHge->Resource_Free(data);
    } else {
        uint32_t size = 0;
        char* data = Packer::instance()->getFile(kFontFolder + Utils::getFileName(path), size);
        if (!data) {
            return false;  // no pack: the font stays empty
        }
        text.assign(data, size);
        delete[] data;
    }
    // The description is a zero-terminated text: nothing after a zero byte
    // counts.
    text.resize(std::strlen(text.c_str()));
    return true;
}

void MyFont::parse(const std::string& path, const std::string& text)
{
    size_t at = 0;
    bool first = true;
    while (at < text.size()) {
        size_t end = text.find_first_of("\r\n", at);
        if (end == std::string::npos) {
            end = text.size();
        }
        const std::string line = text.substr(at, end - at);
        at = text.find_first_not_of("\r\n", end);
        if (at == std::string::npos) {
            at = text.size();
        }

        if (first) {
            first = false;
            if (line != "[HGEFONT]") {
                mHge->System_Log("Font %s has incorrect format.", path.c_str());
                return;
            }
            continue;
        }
        if (startsWith(line, "Bitmap")) {
            // "Bitmap = name": the name runs to the next blank.
            size_t name = line.find('=');
            if (name != std::string::npos) {
                name = line.find_first_not_of(" \t", name + 1);
            }
            const std::string file =
                name == std::string::npos ? std::string() : line.substr(name, line.find_first_of(" \t", name) - name);
            if (!loadTexture(path, file)) {
                return;  // glyphs read so far stay, without a texture
            }
        } else if (startsWith(line, "Char")) {
            parseChar(line);
        }
    }
    if (first) {
        mHge->System_Log("Font %s has incorrect format.", path.c_str());
    }
}

bool MyFont::loadTexture(const std::string& path, const std::string& name)
{
    if (name.empty()) {
        return false;
    }
    if (mTexture) {
        mOlderTextures.push_back(mTexture);
        mTexture = 0;
    }
    const std::string texturePath = folderOf(path) + name;
    if (hgeFileExists(texturePath)) {
        mTexture = mHge->Texture_Load(texturePath.c_str());
    } else {
        uint32_t size = 0;
        char* data = Packer::instance()->getFile(kFontFolder + Utils::getFileName(name), size);
        if (data) {
            mTexture = mHge->Texture_Load(data, size);
            delete[] data;
        }
    }
    return mTexture != 0;
}

void MyFont::parseChar(const std::string& line)
{
    size_t at = line.find('=');
    if (at == std::string::npos) {
        return;
    }
    ++at;
    while (at < line.size() && isBlank(line[at])) {
        ++at;
    }
    unsigned code = 0;
    if (at < line.size() && line[at] == '"') {
        if (at + 2 >= line.size()) {
            return;
        }
        code = static_cast<unsigned char>(line[at + 1]);
        at += 3;
    } else {
        for (int digit; at < line.size() && (digit = hexDigit(line[at])) >= 0; ++at) {
            code = std::min(code * 16 + static_cast<unsigned>(digit), 0x10000u);
        }
    }
    if (code > 255) {
        return;
    }
    int x, y, w, h, pre, post;
    // A line without all six numbers would leave the glyph undefined: skip it.
    if (std::sscanf(line.c_str() + at, " , %d , %d , %d , %d , %d , %d", &x, &y, &w, &h, &pre, &post) != 6) {
        return;
    }
    delete mLetters[code];
    hgeSprite* letter = new hgeSprite(mTexture, float(x), float(y), float(w), float(h));
    letter->SetColor(mColor);
    letter->SetZ(mZ);
    letter->SetBlendMode(mBlend);
    mLetters[code] = letter;
    mPre[code] = float(pre);
    mPost[code] = float(post);
    mHeight = std::max(mHeight, float(h));
}

int MyFont::glyphIndex(unsigned char chr) const
{
    if (mLetters[chr]) {
        return chr;
    }
    return mLetters[static_cast<unsigned char>('?')] ? '?' : -1;
}

float MyFont::getStringWidth(std::string_view text, bool multiline) const
{
    float widest = 0.0f;
    size_t at = 0;
    while (at < text.size()) {
        float line = 0.0f;
        for (; at < text.size() && text[at] != '\n'; ++at) {
            const int i = glyphIndex(static_cast<unsigned char>(text[at]));
            if (i >= 0) {
                line += mLetters[i]->GetWidth() + mPre[i] + mPost[i] + mTracking;
            }
        }
        if (!multiline) {
            return line * mScale * mProportion;
        }
        widest = std::max(widest, line);
        while (at < text.size() && (text[at] == '\n' || text[at] == '\r')) {
            ++at;
        }
    }
    return widest * mScale * mProportion;
}

float MyFont::lineStart(float x, int align, std::string_view rest) const
{
    if (align == 1) {
        return x - getStringWidth(rest, false);
    }
    if (align == 2) {
        return x - static_cast<int>(getStringWidth(rest, false) / 2.0f);
    }
    return x;
}

void MyFont::render(float x, float y, int align, std::string_view text)
{
    align &= 3;
    float fx = lineStart(x, align, text);
    for (size_t at = 0; at < text.size(); ++at) {
        if (text[at] == '\n') {
            y += static_cast<int>(mHeight * mScale * mSpacing);
            fx = lineStart(x, align, text.substr(at + 1));
            continue;
        }
        const int i = glyphIndex(static_cast<unsigned char>(text[at]));
        if (i < 0) {
            continue;
        }
        fx += mPre[i] * mScale * mProportion;
        mLetters[i]->RenderEx(fx, y, mRot, mScale * mProportion, mScale);
        fx += (mLetters[i]->GetWidth() + mPost[i] + mTracking) * mScale * mProportion;
    }
}

void MyFont::printf(float x, float y, int align, const char* format, ...)
{
    va_list args;
    va_start(args, format);
    if (std::vsnprintf(mBuffer, sizeof mBuffer, format, args) < 0) {
        mBuffer[0] = '\0';
    }
    va_end(args);
    render(x, y, align, mBuffer);
}

void MyFont::setColor(DWORD color)
{
    // Widgets set their colour on every draw; most of the time it is the
    // one the glyphs already have.
    if (color == mColor) {
        return;
    }
    mColor = color;
    for (hgeSprite* letter : mLetters) {
        if (letter) {
            letter->SetColor(color);
        }
    }
}

#include "hge/hgefontface.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <map>

namespace {

int gFilesRead = 0;

// The faces in use, by path: a font made while another of the same file
// lives shares its face.
std::map<std::string, std::weak_ptr<const hgeFontFace>>& livingFaces()
{
    static std::map<std::string, std::weak_ptr<const hgeFontFace>> faces;
    return faces;
}

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

bool isSpace(char c)
{
    return std::isspace(static_cast<unsigned char>(c)) != 0;
}

int hexDigit(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

// "Bitmap = name": the name is the first run of non-blank characters after
// the '='. Empty when the line does not have that form.
std::string bitmapName(std::string_view line)
{
    size_t at = std::strlen("Bitmap");
    while (at < line.size() && isSpace(line[at])) ++at;
    if (at >= line.size() || line[at] != '=') return {};
    ++at;
    while (at < line.size() && isSpace(line[at])) ++at;
    size_t end = at;
    while (end < line.size() && !isSpace(line[end])) ++end;
    return std::string(line.substr(at, end - at));
}

}  // namespace

int hgeFontFace::filesRead()
{
    return gFilesRead;
}

std::shared_ptr<const hgeFontFace> hgeFontFace::open(const std::string& path, const Source& source)
{
    auto& faces = livingFaces();
    for (auto it = faces.begin(); it != faces.end();) {
        it = it->second.expired() ? faces.erase(it) : std::next(it);
    }
    if (auto found = faces.find(path); found != faces.end()) {
        return found->second.lock();
    }
    std::string text;
    if (!source.readText(path, text)) {
        return nullptr;
    }
    ++gFilesRead;
    auto face = std::make_shared<const hgeFontFace>(
        text, [&](const std::string& name) { return source.loadPage(path, name); });
    faces[path] = face;
    return face;
}

hgeFontFace::hgeFontFace(std::string_view text, const std::function<HTEXTURE(const std::string& name)>& loadPage)
    : mHge(hgeCreate(HGE_VERSION))
{
    // A zero-terminated text: nothing after a zero byte counts.
    text = text.substr(0, text.find('\0'));
    HTEXTURE page = 0;
    size_t at = 0;
    bool first = true;
    while (at < text.size() || first) {
        size_t end = text.find_first_of("\r\n", at);
        if (end == std::string_view::npos) end = text.size();
        const std::string_view line = text.substr(at, end - at);
        at = text.find_first_not_of("\r\n", end);
        if (at == std::string_view::npos) at = text.size();

        if (first) {
            first = false;
            if (line != "[HGEFONT]") {
                mBadFormat = true;
                mProblem = "the first line is not [HGEFONT]";
                return;
            }
            continue;
        }
        if (line.starts_with("Bitmap")) {
            const std::string name = bitmapName(line);
            page = name.empty() ? 0 : loadPage(name);
            if (!page) {
                // Glyphs read so far stay, without this page.
                mProblem = "no page \"" + name + "\"";
                return;
            }
            mPages.push_back(page);
        } else if (line.starts_with("Char")) {
            // A glyph line that does not parse makes no glyph; the font
            // still shows the others, and the owner is told how many.
            if (!parseChar(line, page)) ++mBadGlyphLines;
        }
    }
    if (mProblem.empty() && std::none_of(mGlyphs.begin(), mGlyphs.end(), [](const Glyph& g) { return g.defined; }))
        mProblem = "no glyph";
}

hgeFontFace::~hgeFontFace()
{
    for (HTEXTURE page : mPages) mHge->Texture_Free(page);
    mHge->Release();
}

bool hgeFontFace::parseChar(std::string_view line, HTEXTURE page)
{
    size_t at = line.find('=');
    if (at == std::string_view::npos) return false;
    ++at;
    while (at < line.size() && isBlank(line[at])) ++at;
    unsigned code = 0;
    if (at < line.size() && line[at] == '"') {
        if (at + 2 >= line.size()) return false;
        code = static_cast<unsigned char>(line[at + 1]);
        at += 3;  // the character and its closing quote
    } else {
        for (int digit; at < line.size() && (digit = hexDigit(line[at])) >= 0; ++at) {
            // Saturated: any code past 255 is skipped anyway.
            code = std::min(code * 16 + static_cast<unsigned>(digit), 0x10000u);
        }
    }
    if (code > 255) return true;  // a code this font format cannot show
    // The numbers are decimal integers; a line without all six makes no glyph.
    const std::string rest(line.substr(at));
    int x, y, w, h, pre, post;
    if (std::sscanf(rest.c_str(), " , %d , %d , %d , %d , %d , %d", &x, &y, &w, &h, &pre, &post) != 6) return false;
    Glyph& glyph = mGlyphs[code];
    glyph = Glyph{true, page, float(x), float(y), float(w), float(h), float(pre), float(post)};
    if (glyph.h > mHeight) mHeight = glyph.h;
    return true;
}

int hgeFontFace::glyphIndex(unsigned char chr) const
{
    if (mGlyphs[chr].defined) return chr;
    return mGlyphs['?'].defined ? '?' : -1;
}

float hgeFontFace::stringWidth(std::string_view text, bool multiline, float tracking) const
{
    float widest = 0.0f;
    size_t at = 0;
    while (at < text.size()) {
        float line = 0.0f;
        for (; at < text.size() && text[at] != '\n'; ++at) {
            const int i = glyphIndex(static_cast<unsigned char>(text[at]));
            if (i >= 0) line += mGlyphs[i].w + mGlyphs[i].pre + mGlyphs[i].post + tracking;
        }
        if (!multiline) return line;
        if (line > widest) widest = line;
        while (at < text.size() && (text[at] == '\n' || text[at] == '\r')) ++at;
    }
    return widest;
}

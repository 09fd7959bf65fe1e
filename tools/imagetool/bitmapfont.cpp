/*
 * Reads a bitmap font's text description and page image, then draws text from them onto a Canvas.
 * Loading fills a table indexed by the 8-bit character code and keeps just the alpha channel of
 * the page, since the colour comes from the caller. Drawing and measuring both walk the text byte
 * by byte through that table and add the same three advances, so a measured width matches where
 * the pen ends. A font must have loaded successfully before it is used for either.
 */
#include "bitmapfont.h"

#include <stb_image.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace {

// "Char = <c>,x,y,w,h,pre,post" where <c> is "x" quoted or two hex digits.
bool parseChar(const std::string& line, int& code, int (&fields)[6])
{
    size_t at = line.find('=');
    if (at == std::string::npos) return false;
    ++at;
    while (at < line.size() && line[at] == ' ') ++at;
    if (at >= line.size()) return false;
    // The character is taken by position, so a quoted comma or digit cannot be mistaken for a
    // separator.
    if (line[at] == '"') {
        if (at + 2 >= line.size() || line[at + 2] != '"') return false;
        code = static_cast<unsigned char>(line[at + 1]);
        at += 3;
    } else {
        char* end = nullptr;
        code = static_cast<int>(std::strtol(line.c_str() + at, &end, 16));
        at = static_cast<size_t>(end - line.c_str());
    }
    // Each pass must find a comma where the previous number stopped; strtol moves the position on.
    // Text after the sixth number is ignored.
    for (int& field : fields) {
        if (at >= line.size() || line[at] != ',') return false;
        char* end = nullptr;
        field = static_cast<int>(std::strtol(line.c_str() + at + 1, &end, 10));
        at = static_cast<size_t>(end - line.c_str());
    }
    // The code becomes an index into the 256-entry glyph table, so hex 100 (256) must be refused
    // here.
    return code >= 0 && code < 256;
}

}  // namespace

bool BitmapFont::load(const std::string& fntPath, std::string& error)
{
    std::ifstream in(fntPath);
    if (!in) {
        error = "cannot read font " + fntPath;
        return false;
    }
    std::string page;
    for (std::string line; std::getline(in, line);) {
        // Only the start of a line is tested; other lines, such as the [HGEFONT] header, are
        // passed over.
        if (line.rfind("Bitmap", 0) == 0) {
            const size_t at = line.find('=');
            page = line.substr(at == std::string::npos ? line.size() : line.find_first_not_of(' ', at + 1));
        } else if (line.rfind("Char", 0) == 0) {
            int code = 0;
            int f[6] = {};
            if (!parseChar(line, code, f)) {
                error = "bad Char line in " + fntPath + ": " + line;
                return false;
            }
            // A repeated code replaces the earlier entry.
            mGlyphs[static_cast<size_t>(code)] = {true, f[0], f[1], f[2], f[3], f[4], f[5]};
        }
    }
    const std::string pagePath = (std::filesystem::path(fntPath).parent_path() / page).string();
    int channels = 0;
    // Asking for 4 channels makes stb_image deliver RGBA whatever the file holds, which the i * 4
    // + 3 below relies on.
    unsigned char* pixels = page.empty() ? nullptr : stbi_load(pagePath.c_str(), &mPageWidth, &mPageHeight, &channels, 4);
    if (!pixels) {
        error = "cannot read the page of " + fntPath;
        return false;
    }
    mAlpha.resize(static_cast<size_t>(mPageWidth) * mPageHeight);
    for (size_t i = 0; i < mAlpha.size(); ++i) mAlpha[i] = pixels[i * 4 + 3];
    stbi_image_free(pixels);
    return true;
}

void BitmapFont::draw(Canvas& canvas, float x, float y, const std::string& text, const Color& color) const
{
    // The position is cut to whole pixels, so page pixels map one to one onto the canvas without
    // resampling.
    int pen = static_cast<int>(x);
    const int top = static_cast<int>(y);
    // The unsigned type keeps codes from 0x80 up as indices 128..255 instead of negative ones.
    // Text must use the font's own 8-bit encoding.
    for (unsigned char c : text) {
        const Glyph& g = mGlyphs[c];
        if (!g.present) continue;
        pen += g.pre;
        for (int row = 0; row < g.h; ++row) {
            for (int column = 0; column < g.w; ++column) {
                const int px = g.x + column;
                const int py = g.y + row;
                // Glyph rectangles come from the text file and may reach past the page; such
                // pixels are skipped. The canvas clips the destination itself.
                if (px < 0 || py < 0 || px >= mPageWidth || py >= mPageHeight) continue;
                const uint8_t alpha = mAlpha[static_cast<size_t>(py) * mPageWidth + px];
                if (alpha != 0) canvas.cover(pen + column, top + row, color, alpha / 255.0f);
            }
        }
        pen += g.w + g.post;
    }
}

int BitmapFont::width(const std::string& text) const
{
    int total = 0;
    for (unsigned char c : text) {
        const Glyph& g = mGlyphs[c];
        // For pre 1, w 7 and post 1 a glyph adds 9. Absent characters add nothing, just as in
        // draw().
        if (g.present) total += g.pre + g.w + g.post;
    }
    return total;
}

// fonttool <font.ttf> <pixel-size> <out.fnt>
//
// Renders every character of code page 1251 (0x20..0xFF) of a TrueType font
// at the given pixel size and writes the game's bitmap font: out.fnt with its
// texture page out.png beside it. Glyphs are white with coverage in alpha so
// the game can tint them. The output depends only on the inputs.
#include "codepage1251.h"
#include "glyphatlas.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

namespace {

// One character copied out of FreeType, so that all glyphs can be measured before the first cell
// is built. Distances are whole pixels and coverage holds width x rows bytes without row padding.
// A blank has rows 0 but still carries its advance.
struct RenderedGlyph {
    int code = 0;
    int left = 0;     // bitmap_left
    int top = 0;      // bitmap_top, above the baseline
    int width = 0;
    int rows = 0;
    int advance = 0;
    std::vector<uint8_t> coverage;
};

// Cuts at either kind of slash, so "out/ui.png" gives "ui.png"; BitmapFont::load looks for that
// name in the folder of the .fnt.
std::string fileNameOf(const std::string& path)
{
    size_t slash = path.find_last_of("/\\");
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string withoutExtension(const std::string& path)
{
    size_t dot = path.find_last_of('.');
    size_t slash = path.find_last_of("/\\");
    // A dot before the last slash belongs to a folder name: "v1.2/ui" comes back whole, while
    // "out/ui.fnt" gives "out/ui".
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) {
        return path;
    }
    return path.substr(0, dot);
}

// False means the character is left out of the font, which does not stop the run.
bool renderGlyph(FT_Face face, int code, RenderedGlyph& out)
{
    uint32_t codePoint = codePage1251ToUnicode(static_cast<unsigned char>(code));
    if (codePoint == 0) {
        return false;
    }
    FT_UInt index = FT_Get_Char_Index(face, codePoint);
    // Index 0 is the face's missing-glyph entry; taking it would put a placeholder box in the
    // font.
    if (index == 0 || FT_Load_Glyph(face, index, FT_LOAD_RENDER | FT_LOAD_TARGET_NORMAL) != 0) {
        return false;
    }
    FT_GlyphSlot slot = face->glyph;
    const FT_Bitmap& bitmap = slot->bitmap;
    // The copy below reads one byte per pixel, so other pixel modes are refused. A bitmap without
    // rows has nothing to copy and passes whatever its mode, which keeps the space.
    if (bitmap.pixel_mode != FT_PIXEL_MODE_GRAY && bitmap.rows != 0) {
        return false;
    }
    out.code = code;
    out.left = slot->bitmap_left;
    out.top = slot->bitmap_top;
    out.width = static_cast<int>(bitmap.width);
    out.rows = static_cast<int>(bitmap.rows);
    // The advance is in 1/64 pixel; adding 32 rounds to nearest, so 608 (9.5 pixels) becomes 640
    // >> 6 = 10.
    out.advance = static_cast<int>((slot->advance.x + 32) >> 6);
    out.coverage.resize(static_cast<size_t>(out.width) * out.rows);
    for (int row = 0; row < out.rows; ++row) {
        // Source rows lie pitch bytes apart, which can be more than the width. The copy is needed
        // because the next FT_Load_Glyph reuses the slot.
        const unsigned char* src = bitmap.buffer + static_cast<ptrdiff_t>(row) * bitmap.pitch;
        std::copy(src, src + out.width, out.coverage.begin() + static_cast<ptrdiff_t>(row) * out.width);
    }
    return true;
}

std::string charField(int code)
{
    char text[16];
    // The space, the quote itself and codes from 0x7F up are written as two hex digits, so the
    // space is 20 and 0xC0 is C0. A quoted comma is no trouble, since parseChar takes the
    // character by position.
    if (code > 0x20 && code < 0x7F && code != '"') {
        std::snprintf(text, sizeof text, "\"%c\"", code);
    } else {
        std::snprintf(text, sizeof text, "%02X", code);
    }
    return text;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: fonttool <font.ttf> <pixel-size> <out.fnt>\n");
        return 2;
    }
    const std::string fontPath = argv[1];
    const int pixelSize = std::atoi(argv[2]);
    const std::string outFnt = argv[3];
    // atoi gives 0 for text that is not a number, so this range check rejects that too.
    if (pixelSize < 1 || pixelSize > 512) {
        std::fprintf(stderr, "fonttool: bad pixel size %s\n", argv[2]);
        return 2;
    }

    FT_Library library;
    FT_Face face;
    if (FT_Init_FreeType(&library) != 0) {
        std::fprintf(stderr, "fonttool: FreeType does not start\n");
        return 1;
    }
    if (FT_New_Face(library, fontPath.c_str(), 0, &face) != 0 ||
        FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixelSize)) != 0) {
        std::fprintf(stderr, "fonttool: cannot open %s at %d px\n", fontPath.c_str(), pixelSize);
        return 1;
    }

    std::vector<RenderedGlyph> glyphs;
    for (int code = 0x20; code <= 0xFF; ++code) {
        if (code == 0x7F) {
            continue;
        }
        RenderedGlyph glyph;
        if (renderGlyph(face, code, glyph)) {
            glyphs.push_back(std::move(glyph));
        }
    }

    // Every cell spans the whole line so that all glyphs of a text share one
    // top edge; the line grows past the font's own ascender and descender
    // when some glyph (an accented capital) reaches beyond them.
    const int ascender = static_cast<int>((face->size->metrics.ascender + 63) >> 6);
    // FreeType's descender is negative below the baseline, so it is negated before rounding up:
    // -200 gives (200 + 63) >> 6 = 4 pixels.
    const int descender = static_cast<int>((-face->size->metrics.descender + 63) >> 6);
    int lineTop = 0;
    int lineBottom = ascender + descender;
    for (const RenderedGlyph& glyph : glyphs) {
        if (glyph.rows == 0) {
            continue;
        }
        // Rows count down from the font's ascender line. With ascender 13, a glyph with top 15
        // starts at row -2, so lineTop becomes -2 and the baseline moves to row 15 of the cell.
        lineTop = std::min(lineTop, ascender - glyph.top);
        lineBottom = std::max(lineBottom, ascender - glyph.top + glyph.rows);
    }
    const int cellHeight = lineBottom - lineTop;
    const int baseline = ascender - lineTop;

    GlyphAtlas atlas(cellHeight);
    for (const RenderedGlyph& glyph : glyphs) {
        GlyphCell cell;
        cell.code = glyph.code;
        cell.width = glyph.width;
        cell.pre = glyph.rows == 0 ? 0 : glyph.left;
        // Makes pre + width + post equal the advance: left 1, width 7 and advance 9 leave post 1.
        // Either space may be negative when the ink overhangs.
        cell.post = glyph.advance - cell.pre - cell.width;
        cell.alpha.assign(static_cast<size_t>(cell.width) * cellHeight, 0);
        // Not negative, and firstRow + rows stays within cellHeight, because the loop above
        // stretched the line over every glyph that has rows.
        const int firstRow = baseline - glyph.top;
        for (int row = 0; row < glyph.rows; ++row) {
            std::copy_n(glyph.coverage.begin() + static_cast<ptrdiff_t>(row) * glyph.width, glyph.width,
                        cell.alpha.begin() + static_cast<ptrdiff_t>(firstRow + row) * cell.width);
        }
        atlas.add(std::move(cell));
    }
    atlas.pack();

    // The face can go now: metrics are already read and the glyphs hold their own coverage.
    FT_Done_Face(face);
    FT_Done_FreeType(library);

    const std::string pngPath = withoutExtension(outFnt) + ".png";
    if (!atlas.writePng(pngPath)) {
        std::fprintf(stderr, "fonttool: cannot write %s\n", pngPath.c_str());
        return 1;
    }
    std::ofstream fnt(outFnt, std::ios::binary);
    fnt << "[HGEFONT]\n\n";
    fnt << "Bitmap = " << fileNameOf(pngPath) << "\n\n";
    // The positions written here exist only after pack().
    for (const GlyphCell& cell : atlas.cells()) {
        fnt << "Char = " << charField(cell.code) << ',' << cell.x << ',' << cell.y << ',' << cell.width << ','
            << atlas.cellHeight() << ',' << cell.pre << ',' << cell.post << '\n';
    }
    if (!fnt) {
        std::fprintf(stderr, "fonttool: cannot write %s\n", outFnt.c_str());
        return 1;
    }
    return 0;
}

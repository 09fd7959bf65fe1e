/*
 * Packs glyph cells of one common height in rows onto a single page and writes it as a PNG. Cells
 * are collected first, then pack chooses the page size and places them; it must run after the last
 * add and before writePng, which relies on both.
 */
#include "glyphatlas.h"

#include <stb_image_write.h>

GlyphAtlas::GlyphAtlas(int cellHeight) : mCellHeight(cellHeight) {}

void GlyphAtlas::add(GlyphCell cell)
{
    mCells.push_back(std::move(cell));
}

int GlyphAtlas::layout(int pageWidth, bool place)
{
    int x = kPad;
    int y = kPad;
    for (GlyphCell& cell : mCells) {
        // A cell too wide for the page stays at the row start, as wrapping again would only leave
        // an empty row.
        if (x + cell.width + kPad > pageWidth && x > kPad) {
            x = kPad;
            y += mCellHeight + kPad;
        }
        if (place) {
            cell.x = x;
            cell.y = y;
        }
        x += cell.width + kPad;
    }
    return y + mCellHeight + kPad;
}

void GlyphAtlas::pack()
{
    int width = 32;
    // Trial layouts double the width until the height fits within it; at 8192 the page may be
    // taller than wide.
    while (width < 8192 && layout(width, false) > width) {
        width *= 2;
    }
    mWidth = width;
    mHeight = layout(width, true);
}

bool GlyphAtlas::writePng(const std::string& path) const
{
    std::vector<uint8_t> rgba(static_cast<size_t>(mWidth) * mHeight * 4, 0);
    for (int i = 0; i < mWidth * mHeight; ++i) {
        // White everywhere, so that filtering at glyph edges never darkens
        // the tint the game applies; only alpha carries the shape.
        rgba[i * 4 + 0] = rgba[i * 4 + 1] = rgba[i * 4 + 2] = 255;
    }
    for (const GlyphCell& cell : mCells) {
        for (int row = 0; row < mCellHeight; ++row) {
            for (int col = 0; col < cell.width; ++col) {
                size_t to = (static_cast<size_t>(cell.y + row) * mWidth + cell.x + col) * 4 + 3;
                rgba[to] = cell.alpha[static_cast<size_t>(row) * cell.width + col];
            }
        }
    }
    return stbi_write_png(path.c_str(), mWidth, mHeight, 4, rgba.data(), mWidth * 4) != 0;
}

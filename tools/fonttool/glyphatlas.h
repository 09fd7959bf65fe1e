// Packs rendered glyph cells of equal height into one texture page and
// writes it as a white-on-transparent PNG.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct GlyphCell {
    int code = 0;               // the 8-bit character code
    int width = 0;              // cell width in pixels (the ink width)
    int pre = 0;                // space before the cell
    int post = 0;               // space after the cell
    std::vector<uint8_t> alpha;  // width x atlas cell height coverage values
    int x = 0;                  // position on the page, set by pack()
    int y = 0;
};

class GlyphAtlas {
public:
    explicit GlyphAtlas(int cellHeight);

    void add(GlyphCell cell);
    // Chooses the smallest power-of-two page width whose rows fit in a
    // height no larger than the width, and places every cell.
    void pack();
    bool writePng(const std::string& path) const;

    int cellHeight() const { return mCellHeight; }
    const std::vector<GlyphCell>& cells() const { return mCells; }

private:
    // Gap around every cell so that filtered sampling never bleeds between
    // neighbours.
    static constexpr int kPad = 1;

    int layout(int pageWidth, bool place);

    int mCellHeight;
    int mWidth = 0;
    int mHeight = 0;
    std::vector<GlyphCell> mCells;
};

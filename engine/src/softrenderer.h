// Draws a recorded frame into an image in software, the way the window
// renderer would: coloured or textured triangles (nearest texel), colour
// multiply or add, alpha blend or additive, the scissor, and lines. Used for
// snapshots of the headless back-end, where there is no graphics card.
#pragma once

#include "hgetest.h"
#include "renderer.h"

#include <unordered_map>
#include <vector>

namespace hgeimpl {

class SoftRenderer {
public:
    using Textures = std::unordered_map<HTEXTURE, Image>;

    SoftRenderer(int width, int height, const Textures& textures);

    void clear(DWORD color);
    void draw(const hgetest::DrawCall& call);
    // The picture as RGB8 rows, top to bottom.
    const std::vector<uint8_t>& pixels() const { return mPixels; }
    int width() const { return mWidth; }
    int height() const { return mHeight; }

private:
    struct Clip {
        int x0, y0, x1, y1;  // x1, y1 exclusive
    };
    Clip clipOf(const hgetest::DrawCall& call) const;
    void triangle(const hgeVertex& a, const hgeVertex& b, const hgeVertex& c, const Image* texture,
                  int blend, const Clip& clip);
    void line(const hgeVertex& a, const hgeVertex& b, const Clip& clip);
    // Source colour components 0..255 blended into the pixel.
    void blendPixel(int x, int y, float r, float g, float b, float a, int blend);

    int mWidth, mHeight;
    const Textures& mTextures;
    std::vector<uint8_t> mPixels;
};

}  // namespace hgeimpl

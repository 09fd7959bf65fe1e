// guichan's graphics on the engine: flat primitives as engine lines and
// untextured quads, and guichan's clip areas as the engine's clipping, so
// sprites that widgets draw straight through the engine are clipped too.
#pragma once

#include <guichan/color.hpp>
#include <guichan/graphics.hpp>

#include "hge.h"

namespace gcn {

class HGEGraphics : public Graphics {
public:
    HGEGraphics();
    HGEGraphics(const HGEGraphics&) = delete;
    HGEGraphics& operator=(const HGEGraphics&) = delete;
    ~HGEGraphics() override;

    // A draw pass starts with the whole screen as its clip area.
    void _beginDraw() override;
    void _endDraw() override;

    bool pushClipArea(Rectangle area) override;
    void popClipArea() override;

    // guichan images are not used on this engine: nothing is drawn.
    void drawImage(const Image* image, int srcX, int srcY, int dstX, int dstY, int width,
                   int height) override;
    using Graphics::drawImage;

    void drawPoint(int x, int y) override;
    void drawLine(int x1, int y1, int x2, int y2) override;
    void drawRectangle(const Rectangle& rectangle) override;
    void fillRectangle(const Rectangle& rectangle) override;

    // Components outside 0..255 are clamped on their way to the engine.
    void setColor(const Color& color) override;
    const Color& getColor() const override;

protected:
    // Offsets of the current clip area (0 outside a draw pass).
    int offsetX() const;
    int offsetY() const;
    // Gives the engine the top clip area, or no clipping when there is none.
    void applyClipping();
    // A filled quad in screen coordinates.
    void renderRect(float x, float y, float width, float height);

    HGE* mHGE;
    Color mColor;
    DWORD mHGEColor;
};

}  // namespace gcn

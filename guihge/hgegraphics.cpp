#include "hgegraphics.hpp"

#include <algorithm>
#include <cstdlib>

namespace gcn {

namespace {

DWORD toEngineColor(const Color& color)
{
    auto part = [](int v) { return DWORD(std::clamp(v, 0, 255)); };
    return ARGB(part(color.a), part(color.r), part(color.g), part(color.b));
}

}  // namespace

HGEGraphics::HGEGraphics() : mHGE(hgeCreate(HGE_VERSION)), mColor(0, 0, 0, 255), mHGEColor(toEngineColor(mColor)) {}

HGEGraphics::~HGEGraphics()
{
    // A draw pass cut short by an exception must not leave the engine clipped.
    if (!mClipStack.empty()) mHGE->Gfx_SetClipping();
    mHGE->Release();
}

void HGEGraphics::_beginDraw()
{
    pushClipArea(Rectangle(0, 0, mHGE->System_GetState(HGE_SCREENWIDTH),
                           mHGE->System_GetState(HGE_SCREENHEIGHT)));
}

void HGEGraphics::_endDraw() { popClipArea(); }

bool HGEGraphics::pushClipArea(Rectangle area)
{
    bool visible = Graphics::pushClipArea(area);
    applyClipping();
    return visible;
}

void HGEGraphics::popClipArea()
{
    Graphics::popClipArea();
    applyClipping();
}

void HGEGraphics::applyClipping()
{
    if (mClipStack.empty()) {
        mHGE->Gfx_SetClipping();
        return;
    }
    const ClipRectangle& top = mClipStack.top();
    if (top.width <= 0 || top.height <= 0) {
        // The engine reads an empty size as "no clipping"; a rectangle past
        // the screen's corner clips everything instead.
        mHGE->Gfx_SetClipping(mHGE->System_GetState(HGE_SCREENWIDTH),
                              mHGE->System_GetState(HGE_SCREENHEIGHT), 1, 1);
        return;
    }
    mHGE->Gfx_SetClipping(top.x, top.y, top.width, top.height);
}

int HGEGraphics::offsetX() const { return mClipStack.empty() ? 0 : mClipStack.top().xOffset; }

int HGEGraphics::offsetY() const { return mClipStack.empty() ? 0 : mClipStack.top().yOffset; }

void HGEGraphics::drawImage(const Image*, int, int, int, int, int, int) {}

void HGEGraphics::renderRect(float x, float y, float width, float height)
{
    hgeQuad quad;
    quad.tex = 0;
    quad.blend = BLEND_DEFAULT;
    const float xs[4] = {x, x + width, x + width, x};
    const float ys[4] = {y, y, y + height, y + height};
    for (int i = 0; i < 4; ++i) quad.v[i] = hgeVertex{xs[i], ys[i], 0.5f, mHGEColor, 0.0f, 0.0f};
    mHGE->Gfx_RenderQuad(&quad);
}

void HGEGraphics::drawPoint(int x, int y) { renderRect(float(x + offsetX()), float(y + offsetY()), 1.0f, 1.0f); }

void HGEGraphics::drawLine(int x1, int y1, int x2, int y2)
{
    const int dx = offsetX();
    const int dy = offsetY();
    // Rows and columns (every frame edge) are one-pixel bands from end to
    // end, both ends included as guichan means them, whatever the renderer
    // makes of a line's last pixel.
    if (y1 == y2) {
        renderRect(float(std::min(x1, x2) + dx), float(y1 + dy), float(std::abs(x2 - x1) + 1), 1.0f);
        return;
    }
    if (x1 == x2) {
        renderRect(float(x1 + dx), float(std::min(y1, y2) + dy), 1.0f, float(std::abs(y2 - y1) + 1));
        return;
    }
    // The engine itself puts a line on whole coordinates through the centres
    // of the pixels they name: no half pixel here.
    mHGE->Gfx_RenderLine(float(x1 + dx), float(y1 + dy), float(x2 + dx), float(y2 + dy), mHGEColor);
}

void HGEGraphics::drawRectangle(const Rectangle& rectangle)
{
    if (rectangle.width <= 0 || rectangle.height <= 0) return;
    // Four one-pixel bands: exact pixels, whatever the renderer makes of lines.
    const float x = float(rectangle.x + offsetX());
    const float y = float(rectangle.y + offsetY());
    const float w = float(rectangle.width);
    const float h = float(rectangle.height);
    renderRect(x, y, w, 1.0f);
    if (h > 1.0f) renderRect(x, y + h - 1.0f, w, 1.0f);
    if (h > 2.0f) {
        renderRect(x, y + 1.0f, 1.0f, h - 2.0f);
        if (w > 1.0f) renderRect(x + w - 1.0f, y + 1.0f, 1.0f, h - 2.0f);
    }
}

void HGEGraphics::fillRectangle(const Rectangle& rectangle)
{
    if (rectangle.width <= 0 || rectangle.height <= 0) return;
    renderRect(float(rectangle.x + offsetX()), float(rectangle.y + offsetY()), float(rectangle.width),
               float(rectangle.height));
}

void HGEGraphics::setColor(const Color& color)
{
    mColor = color;
    mHGEColor = toEngineColor(color);
}

const Color& HGEGraphics::getColor() const { return mColor; }

}  // namespace gcn

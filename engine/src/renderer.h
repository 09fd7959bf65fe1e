// What the engine core asks of a renderer. The window back-end draws with
// OpenGL; the headless back-end records every call and can rasterise the
// recorded frame in software for snapshots.
#pragma once

#include "hge.h"

#include <cstdint>
#include <string>
#include <vector>

namespace hgeimpl {

// A decoded picture, RGBA8 rows top to bottom.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;
};

// A scissor rectangle in logical pixels; enabled false means no clipping.
struct ClipRect {
    bool enabled = false;
    int x = 0, y = 0, w = 0, h = 0;
    bool operator==(const ClipRect&) const = default;
};

class Renderer {
public:
    virtual ~Renderer() = default;

    // Textures are created and freed by the core, which owns the handles.
    // The image is handed over: the renderer keeps it or lets it go.
    virtual void createTexture(HTEXTURE tex, Image&& image) = 0;
    virtual void freeTexture(HTEXTURE tex) = 0;

    virtual void beginScene() = 0;
    virtual void clear(DWORD color) = 0;
    // count quads of 4 vertices each (corner order TL, TR, BR, BL).
    virtual void drawQuads(const hgeVertex* vertices, int count, HTEXTURE tex, int blend) = 0;
    virtual void drawTriples(const hgeVertex* vertices, int count, HTEXTURE tex, int blend) = 0;
    virtual void drawLine(const hgeVertex& a, const hgeVertex& b) = 0;
    // count lines of 2 vertices each.
    virtual void drawLines(const hgeVertex* vertices, int count) = 0;
    virtual void setClip(const ClipRect& clip) = 0;
    // Flushes what is batched; the frame is complete and can be read back.
    virtual void endScene() = 0;
    // Writes the frame as it stands after endScene (before the buffer swap).
    virtual bool snapshot(const std::string& pngPath) = 0;
    // A renderer that keeps its frames for readers may let the frames go
    // that nobody will read.
    virtual void setKeepingFrame(bool keep) {}
};

}  // namespace hgeimpl

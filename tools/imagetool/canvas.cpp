/*
 * Draws shapes, gradients, lights and stars into an array of float colours and saves the result as
 * a PNG. Every drawing operation ends in blend(), which applies the clip rectangle and composites
 * one pixel, so drawing order matters. Hard-edged shapes pass a bounding box and a point test to
 * shape(), which turns sample hits into coverage; fills, gradients, glows and stars work out each
 * pixel directly. The clip is shared state: it moves the origin and sets the size that later
 * operations work with, while saving covers the whole picture.
 */
#include "canvas.h"

#include <stb_image_write.h>

#include <algorithm>
#include <cmath>

// Alpha is interpolated on its own like the other channels, and t is not clamped.
Color Color::lerp(const Color& from, const Color& to, float t)
{
    return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
            from.a + (to.a - from.a) * t};
}

// The clip starts as the whole picture and the pixels start fully transparent.
Canvas::Canvas(int width, int height)
    : mWidth(width), mHeight(height), mClipW(width), mClipH(height),
      mPixels(static_cast<size_t>(width) * height)
{
}

// The rectangle must lie within the picture, because blend() checks coordinates against the clip
// size alone.
void Canvas::setClip(int x, int y, int w, int h)
{
    mClipX = x;
    mClipY = y;
    mClipW = w;
    mClipH = h;
}

void Canvas::blend(int px, int py, const Color& c, float coverage)
{
    if (px < 0 || py < 0 || px >= mClipW || py >= mClipH) {
        return;
    }
    Color& d = mPixels[static_cast<size_t>(py + mClipY) * mWidth + px + mClipX];
    // Coverage scales the source alpha. Opaque white at coverage 0.5 over opaque black gives sa
    // 0.5, keep 0.5, outA 1 and grey 0.5; over an empty pixel it stays pure white with alpha 0.5.
    const float sa = c.a * coverage;
    const float outA = sa + d.a * (1.0f - sa);
    // Nothing visible remains, and the divisions by outA below would be by zero.
    if (outA <= 0.0f) {
        d = Color{};
        return;
    }
    const float keep = d.a * (1.0f - sa);
    d.r = (c.r * sa + d.r * keep) / outA;
    d.g = (c.g * sa + d.g * keep) / outA;
    d.b = (c.b * sa + d.b * keep) / outA;
    d.a = outA;
}

void Canvas::fill(const Color& c)
{
    for (int y = 0; y < mClipH; ++y) {
        for (int x = 0; x < mClipW; ++x) {
            // Goes through blend(), so a translucent colour tints what is there instead of
            // replacing it.
            blend(x, y, c, 1.0f);
        }
    }
}

void Canvas::gradient(Gradient kind, const Color& from, const Color& to)
{
    const float cx = mClipW * 0.5f, cy = mClipH * 0.5f;
    const float corner = std::sqrt(cx * cx + cy * cy);
    for (int y = 0; y < mClipH; ++y) {
        for (int x = 0; x < mClipW; ++x) {
            float t;
            if (kind == Gradient::Vertical) {
                // Dividing by size - 1 lets the last row reach the end colour exactly: of 5 rows,
                // row 2 gets 0.5. A single row takes the start colour.
                t = mClipH > 1 ? y / float(mClipH - 1) : 0.0f;
            } else if (kind == Gradient::Horizontal) {
                t = mClipW > 1 ? x / float(mClipW - 1) : 0.0f;
            } else {
                const float dx = x + 0.5f - cx, dy = y + 0.5f - cy;
                // Distance is measured from pixel centres and scaled by the centre-to-corner
                // length, so the end colour belongs to the corners, not the edge midpoints.
                t = std::min(1.0f, std::sqrt(dx * dx + dy * dy) / corner);
            }
            blend(x, y, Color::lerp(from, to, t), 1.0f);
        }
    }
}

void Canvas::shape(float x0, float y0, float x1, float y1, const std::function<bool(float, float)>& inside,
                   const Color& c)
{
    const int left = std::max(0, static_cast<int>(std::floor(x0)));
    const int top = std::max(0, static_cast<int>(std::floor(y0)));
    // The box only limits the work; a spare column or row costs time but draws nothing, as
    // inside() decides.
    const int right = std::min(mClipW, static_cast<int>(std::ceil(x1)) + 1);
    const int bottom = std::min(mClipH, static_cast<int>(std::ceil(y1)) + 1);
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x) {
            int hits = 0;
            for (int sy = 0; sy < 4; ++sy) {
                for (int sx = 0; sx < 4; ++sx) {
                    // Samples sit at 0.125, 0.375, 0.625 and 0.875 of the pixel. A rectangle
                    // starting at x 0.5 holds two of the four columns, so 8 hits give coverage
                    // 0.5.
                    hits += inside(x + (sx + 0.5f) / 4.0f, y + (sy + 0.5f) / 4.0f) ? 1 : 0;
                }
            }
            if (hits > 0) {
                blend(x, y, c, hits / 16.0f);
            }
        }
    }
}

void Canvas::rect(float x, float y, float w, float h, const Color& c)
{
    // The right and bottom edges are excluded, so two rectangles that share an edge never both
    // claim a sample.
    shape(x, y, x + w, y + h, [=](float px, float py) { return px >= x && px < x + w && py >= y && py < y + h; }, c);
}

void Canvas::outline(float x, float y, float w, float h, float t, const Color& c)
{
    shape(x, y, x + w, y + h,
          [=](float px, float py) {
              const bool outer = px >= x && px < x + w && py >= y && py < y + h;
              // The band grows inward from the box. Once the thickness reaches half a side, no
              // inner area is left and the box is solid.
              const bool inner = px >= x + t && px < x + w - t && py >= y + t && py < y + h - t;
              return outer && !inner;
          },
          c);
}

void Canvas::circle(float cx, float cy, float r, const Color& c)
{
    shape(cx - r, cy - r, cx + r, cy + r,
          [=](float px, float py) { return (px - cx) * (px - cx) + (py - cy) * (py - cy) <= r * r; }, c);
}

void Canvas::ring(float cx, float cy, float r, float t, const Color& c)
{
    // Without the clamp, a thickness above the radius would square to a false hole: r 4 and t 10
    // give -6, squared 36, which excludes every point of the disc.
    const float inner = std::max(0.0f, r - t);
    shape(cx - r, cy - r, cx + r, cy + r,
          [=](float px, float py) {
              const float d = (px - cx) * (px - cx) + (py - cy) * (py - cy);
              return d <= r * r && d >= inner * inner;
          },
          c);
}

void Canvas::glow(float cx, float cy, float r, const Color& c)
{
    if (r <= 0.0f) {
        return;
    }
    for (int y = std::max(0, int(cy - r)); y < std::min(mClipH, int(cy + r) + 1); ++y) {
        for (int x = std::max(0, int(cx - r)); x < std::min(mClipW, int(cx + r) + 1); ++x) {
            const float dx = x + 0.5f - cx, dy = y + 0.5f - cy;
            // Falls linearly from the centre and is squared when blended, so halfway out the
            // coverage is 0.25.
            const float fall = 1.0f - std::sqrt(dx * dx + dy * dy) / r;
            if (fall > 0.0f) {
                blend(x, y, c, fall * fall);
            }
        }
    }
}

void Canvas::polygon(const std::vector<float>& xy, const Color& c)
{
    if (xy.size() < 6) {
        return;
    }
    float x0 = xy[0], x1 = xy[0], y0 = xy[1], y1 = xy[1];
    for (size_t i = 0; i + 1 < xy.size(); i += 2) {
        x0 = std::min(x0, xy[i]);
        x1 = std::max(x1, xy[i]);
        y0 = std::min(y0, xy[i + 1]);
        y1 = std::max(y1, xy[i + 1]);
    }
    const size_t n = xy.size() / 2;
    shape(x0, y0, x1, y1,
          [&xy, n](float px, float py) {
              bool in = false;
              // Even-odd rule: each edge crossed to the right of the sample flips the result, so
              // areas covered twice become holes. Starting j at the last point closes the outline.
              for (size_t i = 0, j = n - 1; i < n; j = i++) {
                  const float xi = xy[2 * i], yi = xy[2 * i + 1], xj = xy[2 * j], yj = xy[2 * j + 1];
                  // The first test also guards the division, since a horizontal edge has both ends
                  // on the same side.
                  if ((yi > py) != (yj > py) && px < (xj - xi) * (py - yi) / (yj - yi) + xi) {
                      in = !in;
                  }
              }
              return in;
          },
          c);
}

void Canvas::line(float x1, float y1, float x2, float y2, float thickness, const Color& c)
{
    const float half = thickness * 0.5f;
    const float dx = x2 - x1, dy = y2 - y1;
    const float length2 = dx * dx + dy * dy;
    shape(std::min(x1, x2) - half, std::min(y1, y2) - half, std::max(x1, x2) + half, std::max(y1, y2) + half,
          [=](float px, float py) {
              float t = length2 > 0.0f ? ((px - x1) * dx + (py - y1) * dy) / length2 : 0.0f;
              // Clamping to the segment gives round ends: for a line from (0,0) to (10,0) of
              // thickness 4, the point (11,0) is measured from (10,0) and lies inside. Zero length
              // draws a disc.
              t = std::clamp(t, 0.0f, 1.0f);
              const float ex = x1 + dx * t - px, ey = y1 + dy * t - py;
              return ex * ex + ey * ey <= half * half;
          },
          c);
}

void Canvas::stars(int count, unsigned seed, const Color& c)
{
    uint32_t state = seed * 2654435761u + 0x6D2B79F5u;
    auto next = [&state] {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return state;
    };
    for (int i = 0; i < count; ++i) {
        // Each star takes three values in the order x, y, brightness; changing that order changes
        // every existing picture. The same seed and clip size repeat the same sky in each frame.
        const int x = static_cast<int>(next() % static_cast<uint32_t>(std::max(1, mClipW)));
        const int y = static_cast<int>(next() % static_cast<uint32_t>(std::max(1, mClipH)));
        // Runs from 0.25 for remainder 0 to 1.0 for 999, so no star vanishes entirely through
        // brightness.
        const float brightness = 0.25f + 0.75f * (next() % 1000) / 999.0f;
        blend(x, y, c, brightness);
    }
}

bool Canvas::writePng(const std::string& path) const
{
    std::vector<uint8_t> rgba(mPixels.size() * 4);
    // Clamps, then rounds to nearest: 0.5 becomes 128.
    auto byte = [](float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
    for (size_t i = 0; i < mPixels.size(); ++i) {
        const Color& p = mPixels[i];
        // Fully transparent pixels keep white so that filtering at sprite
        // edges never pulls in a dark fringe.
        const bool clear = byte(p.a) == 0;
        rgba[i * 4 + 0] = clear ? 255 : byte(p.r);
        rgba[i * 4 + 1] = clear ? 255 : byte(p.g);
        rgba[i * 4 + 2] = clear ? 255 : byte(p.b);
        rgba[i * 4 + 3] = byte(p.a);
    }
    return stbi_write_png(path.c_str(), mWidth, mHeight, 4, rgba.data(), mWidth * 4) != 0;
}

// A straight-alpha RGBA picture with the few drawing operations the demo
// art needs. Shapes are anti-aliased by 4 x 4 supersampling and composited
// "source over" the pixels below.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

struct Color {
    float r = 0, g = 0, b = 0, a = 0;  // 0..1

    static Color lerp(const Color& from, const Color& to, float t);
};

class Canvas {
public:
    Canvas(int width, int height);

    int width() const { return mWidth; }
    int height() const { return mHeight; }

    // All coordinates are relative to the clip origin: operations draw only
    // inside the clip rectangle (one frame of a strip).
    void setClip(int x, int y, int w, int h);

    void fill(const Color& c);
    enum class Gradient { Vertical, Horizontal, Radial };
    void gradient(Gradient kind, const Color& from, const Color& to);
    void rect(float x, float y, float w, float h, const Color& c);
    void outline(float x, float y, float w, float h, float thickness, const Color& c);
    void circle(float cx, float cy, float r, const Color& c);
    void ring(float cx, float cy, float r, float thickness, const Color& c);
    // A soft round light: full colour at the centre falling off to nothing
    // at radius r.
    void glow(float cx, float cy, float r, const Color& c);
    void polygon(const std::vector<float>& xy, const Color& c);
    void line(float x1, float y1, float x2, float y2, float thickness, const Color& c);
    // Single-pixel stars of random brightness, placed by a fixed-seed
    // generator.
    void stars(int count, unsigned seed, const Color& c);

    // One pixel covered by the colour to that degree (0..1).
    void cover(int x, int y, const Color& c, float coverage) { blend(x, y, c, coverage); }

    bool writePng(const std::string& path) const;

private:
    // Covers the pixels of the box (clip-relative) where inside() holds for
    // some of the 16 sub-samples.
    void shape(float x0, float y0, float x1, float y1, const std::function<bool(float, float)>& inside,
               const Color& c);
    void blend(int px, int py, const Color& c, float coverage);

    int mWidth;
    int mHeight;
    int mClipX = 0, mClipY = 0, mClipW = 0, mClipH = 0;
    std::vector<Color> mPixels;
};

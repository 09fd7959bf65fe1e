/*
 * Rasterizes recorded draw calls on the CPU into a buffer of three bytes per pixel. The draw
 * method works out the clip rectangle, looks up the texture and passes the corners to the triangle
 * or line routine, which interpolates colours per pixel and hands each result to blendPixel. That
 * last step writes without a bounds check, so the clip is what keeps every access inside the
 * picture. Drawing blends with what the buffer already holds, so calls must come in frame order,
 * after any clear. The texture map is held by reference and must outlive the renderer.
 */
#include "softrenderer.h"

#include <algorithm>
#include <cmath>

namespace hgeimpl {

namespace {

struct Colour {
    float a, r, g, b;
};

Colour unpack(DWORD col) {
    return {float(GETA(col)), float(GETR(col)), float(GETG(col)), float(GETB(col))};
}

// Twice the signed area of the triangle a, b, p. With y growing downward it is positive when the
// three run clockwise: (0,0), (4,0), (0,4) gives 4 * 4 - 0 = 16.
float edge(float ax, float ay, float bx, float by, float px, float py) {
    return (bx - ax) * (py - ay) - (by - ay) * (px - ax);
}

// Pixels on a shared edge belong to one triangle only: the one for which
// the edge is a top or a left edge (screen y grows downward, triangles are
// ordered clockwise on screen).
bool ownsEdge(float ax, float ay, float bx, float by) {
    float dx = bx - ax, dy = by - ay;
    // Going clockwise, a top edge runs to the right and a left edge runs upward. A neighbour walks
    // the shared edge the other way, so exactly one of the two owns it.
    return (dy == 0 && dx > 0) || dy < 0;
}

uint8_t toByte(float value) {
    if (value <= 0) return 0;
    if (value >= 255) return 255;
    return static_cast<uint8_t>(value + 0.5f);
}

// A texel index for a coordinate, repeating the texture outside 0..1.
int texel(float coordinate, int size) {
    // NaN and infinity would survive the wrapping below and have no defined conversion to int.
    if (!std::isfinite(coordinate)) return 0;
    float scaled = coordinate * size;
    // Subtracting whole repeats also wraps negatives: -0.25 at size 4 gives -1, floor(-0.25) is
    // -1, and -1 + 4 is texel 3.
    scaled -= std::floor(scaled / size) * size;
    // A tiny negative coordinate can round up to exactly size after wrapping, hence the clamp.
    return std::clamp(static_cast<int>(scaled), 0, size - 1);
}

// floor or ceil of a coordinate kept within lo..hi before it becomes an int.
int bounded(float value, int lo, int hi) {
    // Written as a negation so that NaN also ends up at lo. Both limits are tested before the cast
    // because converting an out-of-range float to int is undefined.
    if (!(value > lo)) return lo;
    if (value > hi) return hi;
    return static_cast<int>(value);
}

}  // namespace

SoftRenderer::SoftRenderer(int width, int height, const Textures& textures)
    : mWidth(std::max(width, 0)), mHeight(std::max(height, 0)), mTextures(textures),
      mPixels(static_cast<size_t>(mWidth) * mHeight * 3, 0) {}

void SoftRenderer::clear(DWORD color) {
    for (size_t i = 0; i < mPixels.size(); i += 3) {
        mPixels[i] = static_cast<uint8_t>(GETR(color));
        mPixels[i + 1] = static_cast<uint8_t>(GETG(color));
        mPixels[i + 2] = static_cast<uint8_t>(GETB(color));
    }
}

// The scissor cut down to the picture, half-open on both axes. At width 640, a scissor at x 600 of
// width 100 leaves 600..640; one wholly outside gives x0 >= x1, which draw treats as empty.
SoftRenderer::Clip SoftRenderer::clipOf(const hgetest::DrawCall& call) const {
    Clip clip{0, 0, mWidth, mHeight};
    if (call.clipped) {
        clip.x0 = std::max(clip.x0, call.clipX);
        clip.y0 = std::max(clip.y0, call.clipY);
        clip.x1 = std::min(clip.x1, call.clipX + call.clipW);
        clip.y1 = std::min(clip.y1, call.clipY + call.clipH);
    }
    return clip;
}

void SoftRenderer::draw(const hgetest::DrawCall& call) {
    Clip clip = clipOf(call);
    if (clip.x0 >= clip.x1 || clip.y0 >= clip.y1) return;
    if (call.kind == hgetest::DrawCall::Line) {
        line(call.v[0], call.v[1], clip);
        return;
    }
    const Image* texture = nullptr;
    if (call.tex) {
        auto found = mTextures.find(call.tex);
        // An unknown handle or an empty image leaves the pointer null, and the shape is drawn with
        // its vertex colours alone.
        if (found != mTextures.end() && found->second.width > 0 && found->second.height > 0)
            texture = &found->second;
    }
    triangle(call.v[0], call.v[1], call.v[2], texture, call.blend, clip);
    // The second half shares the diagonal 0-2 with the first. Edge ownership keeps pixels on it
    // from being blended twice, which would show as a seam in translucent quads.
    if (call.kind == hgetest::DrawCall::Quad)
        triangle(call.v[0], call.v[2], call.v[3], texture, call.blend, clip);
}

void SoftRenderer::triangle(const hgeVertex& a, const hgeVertex& b0, const hgeVertex& c0,
                            const Image* texture, int blend, const Clip& clip) {
    const hgeVertex* b = &b0;
    const hgeVertex* c = &c0;
    float area = edge(a.x, a.y, b->x, b->y, c->x, c->y);
    // The weights are divided by this area later, so degenerate and non-finite triangles must stop
    // here.
    if (area == 0 || !std::isfinite(area)) return;
    // Swapping two corners reverses the winding, so both facings are drawn and the inside tests
    // can rely on positive values.
    if (area < 0) {
        std::swap(b, c);
        area = -area;
    }
    int x0 = bounded(std::floor(std::min({a.x, b->x, c->x})), clip.x0, clip.x1);
    int x1 = bounded(std::ceil(std::max({a.x, b->x, c->x})) + 1, clip.x0, clip.x1);
    int y0 = bounded(std::floor(std::min({a.y, b->y, c->y})), clip.y0, clip.y1);
    int y1 = bounded(std::ceil(std::max({a.y, b->y, c->y})) + 1, clip.y0, clip.y1);
    bool ownA = ownsEdge(b->x, b->y, c->x, c->y);  // edge opposite a
    bool ownB = ownsEdge(c->x, c->y, a.x, a.y);
    bool ownC = ownsEdge(a.x, a.y, b->x, b->y);
    Colour ca = unpack(a.col), cb = unpack(b->col), cc = unpack(c->col);

    for (int y = y0; y < y1; ++y) {
        // Coverage is tested at pixel centres.
        float py = y + 0.5f;
        for (int x = x0; x < x1; ++x) {
            float px = x + 0.5f;
            float wa = edge(b->x, b->y, c->x, c->y, px, py);
            float wb = edge(c->x, c->y, a.x, a.y, px, py);
            float wc = edge(a.x, a.y, b->x, b->y, px, py);
            if (wa < 0 || wb < 0 || wc < 0) continue;
            if ((wa == 0 && !ownA) || (wb == 0 && !ownB) || (wc == 0 && !ownC)) continue;
            // The three edge values add up to the area, so after division the weights sum to 1,
            // and each corner has weight 1 at its own position.
            wa /= area;
            wb /= area;
            wc /= area;
            float r = ca.r * wa + cb.r * wb + cc.r * wc;
            float g = ca.g * wa + cb.g * wb + cc.g * wc;
            float bl = ca.b * wa + cb.b * wb + cc.b * wc;
            float al = ca.a * wa + cb.a * wb + cc.a * wc;
            float tr = 255, tg = 255, tb = 255, ta = 255;
            if (texture) {
                float u = a.tx * wa + b->tx * wb + c->tx * wc;
                float v = a.ty * wa + b->ty * wb + c->ty * wc;
                int tx = texel(u, texture->width);
                int ty = texel(v, texture->height);
                const uint8_t* t = &texture->rgba[(static_cast<size_t>(ty) * texture->width + tx) * 4];
                tr = t[0];
                tg = t[1];
                tb = t[2];
                ta = t[3];
            }
            // Colour add adds the texel to the vertex colour; without a
            // texture there is none, and the vertex colour stands alone (as
            // in the OpenGL renderer).
            if (texture && (blend & BLEND_COLORADD)) {
                r = std::min(255.0f, tr + r);
                g = std::min(255.0f, tg + g);
                bl = std::min(255.0f, tb + bl);
            } else {
                r = tr * r / 255;
                g = tg * g / 255;
                bl = tb * bl / 255;
            }
            // Alpha is multiplied in both colour modes; only the colour channels follow
            // BLEND_COLORADD.
            blendPixel(x, y, r, g, bl, ta * al / 255, blend);
        }
    }
}

void SoftRenderer::line(const hgeVertex& a, const hgeVertex& b, const Clip& clip) {
    float dx = b.x - a.x, dy = b.y - a.y;
    if (!std::isfinite(dx) || !std::isfinite(dy)) return;
    // A line far off the screen would otherwise cost millions of steps.
    int steps = bounded(std::ceil(std::max(std::fabs(dx), std::fabs(dy))), 0, 4 * (mWidth + mHeight));
    Colour ca = unpack(a.col), cb = unpack(b.col);
    for (int i = 0; i <= steps; ++i) {
        // A line shorter than any step still plots one point, without dividing by zero.
        float t = steps ? float(i) / steps : 0.0f;
        // A plain cast would round -0.5 to 0 and draw an off-screen point in the first column.
        float fx = std::floor(a.x + dx * t), fy = std::floor(a.y + dy * t);
        if (!(fx >= clip.x0 && fx < clip.x1 && fy >= clip.y0 && fy < clip.y1)) continue;
        int x = static_cast<int>(fx), y = static_cast<int>(fy);
        blendPixel(x, y, ca.r + (cb.r - ca.r) * t, ca.g + (cb.g - ca.g) * t,
                   ca.b + (cb.b - ca.b) * t, ca.a + (cb.a - ca.a) * t, BLEND_DEFAULT);
    }
}

void SoftRenderer::blendPixel(int x, int y, float r, float g, float b, float a, int blend) {
    uint8_t* pixel = &mPixels[(static_cast<size_t>(y) * mWidth + x) * 3];
    float alpha = a / 255;
    float src[3] = {r, g, b};
    for (int i = 0; i < 3; ++i) {
        float dst = pixel[i];
        // With source 200, alpha 0.5 and 100 in the buffer, alpha blending gives 150 and additive
        // gives 200. Sums beyond 255 saturate in toByte.
        float out = (blend & BLEND_ALPHABLEND) ? src[i] * alpha + dst * (1 - alpha) : dst + src[i] * alpha;
        pixel[i] = toByte(out);
    }
}

}  // namespace hgeimpl

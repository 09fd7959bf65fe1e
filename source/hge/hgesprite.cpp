/*
 * Draws a region of a texture as one quad, which the sprite keeps between calls. The setters write
 * texture, colours, depth and texture coordinates straight into that quad, while the render
 * methods work out four corner positions and pass them through Render4V to the engine. Texture
 * coordinates are fractions of the texture size, so region, size and flips have to stay in step
 * whenever one of them changes. The hot spot is the point of the picture that lands on the
 * position given to Render.
 */
#include "hge/hgesprite.h"

#include "hge/hgecorners.h"

#include <cmath>
#include <utility>

namespace {

// Flipping moves the picture over the quad; the corners stay in place.
void swapTexCoords(hgeVertex& a, hgeVertex& b)
{
    std::swap(a.tx, b.tx);
    std::swap(a.ty, b.ty);
}

}  // namespace

hgeSprite::hgeSprite(HTEXTURE texture, float x, float y, float w, float h)
    : mHge(hgeCreate(HGE_VERSION)), mTx(x), mTy(y), mWidth(w), mHeight(h)
{
    if (texture) {
        mTexWidth = float(mHge->Texture_GetWidth(texture));
        mTexHeight = float(mHge->Texture_GetHeight(texture));
    } else {
        // With no texture, a size of 1 keeps the divisions in setQuadRegion defined, and the
        // texture coordinates then equal the region's own numbers.
        mTexWidth = 1.0f;
        mTexHeight = 1.0f;
    }
    mQuad.tex = texture;
    mQuad.blend = BLEND_DEFAULT;
    for (hgeVertex& v : mQuad.v) {
        v.x = v.y = 0.0f;
        v.z = 0.5f;
        v.col = 0xFFFFFFFF;
    }
    setQuadRegion(x, y, w, h);
}

// A copy takes its own engine reference through hgeCreate, because every destructor releases one;
// copying the pointer alone would release one too many.
hgeSprite::hgeSprite(const hgeSprite& other)
    : mHge(hgeCreate(HGE_VERSION)),
      mQuad(other.mQuad),
      mTx(other.mTx),
      mTy(other.mTy),
      mWidth(other.mWidth),
      mHeight(other.mHeight),
      mTexWidth(other.mTexWidth),
      mTexHeight(other.mTexHeight),
      mHotX(other.mHotX),
      mHotY(other.mHotY),
      mXFlip(other.mXFlip),
      mYFlip(other.mYFlip),
      mHSFlip(other.mHSFlip)
{
}

hgeSprite& hgeSprite::operator=(const hgeSprite& other)
{
    // Everything but the engine reference, which each sprite holds itself.
    mQuad = other.mQuad;
    mTx = other.mTx;
    mTy = other.mTy;
    mWidth = other.mWidth;
    mHeight = other.mHeight;
    mTexWidth = other.mTexWidth;
    mTexHeight = other.mTexHeight;
    mHotX = other.mHotX;
    mHotY = other.mHotY;
    mXFlip = other.mXFlip;
    mYFlip = other.mYFlip;
    mHSFlip = other.mHSFlip;
    return *this;
}

hgeSprite::~hgeSprite()
{
    mHge->Release();
}

void hgeSprite::Render(float x, float y)
{
    const float left = x - mHotX;
    const float top = y - mHotY;
    Render4V(left, top, left + mWidth, top, left + mWidth, top + mHeight, left, top + mHeight);
}

void hgeSprite::RenderEx(float x, float y, float rot, float hscale, float vscale)
{
    if (vscale == 0.0f) vscale = hscale;
    // The corners are measured from the hot spot, so it stays at x, y whatever the turn or scale.
    // Width 32 with the hot spot at 10 and hscale 2 gives left -20 and right 44.
    const float left = -mHotX * hscale;
    const float top = -mHotY * vscale;
    const float right = (mWidth - mHotX) * hscale;
    const float bottom = (mHeight - mHotY) * vscale;
    float xs[4];
    float ys[4];
    hgeTurnCorners(x, y, rot, left, top, right, bottom, [&](int i, float px, float py) {
        xs[i] = px;
        ys[i] = py;
    });
    Render4V(xs[0], ys[0], xs[1], ys[1], xs[2], ys[2], xs[3], ys[3]);
}

void hgeSprite::RenderStretch(float x1, float y1, float x2, float y2)
{
    Render4V(x1, y1, x2, y1, x2, y2, x1, y2);
}

void hgeSprite::Render4V(float x0, float y0, float x1, float y1, float x2, float y2, float x3, float y3)
{
    // The corners run top left, top right, bottom right, bottom left, the order in which
    // setQuadRegion hands out texture coordinates; changing one without the other would twist the
    // picture.
    mQuad.v[0].x = x0;
    mQuad.v[0].y = y0;
    mQuad.v[1].x = x1;
    mQuad.v[1].y = y1;
    mQuad.v[2].x = x2;
    mQuad.v[2].y = y2;
    mQuad.v[3].x = x3;
    mQuad.v[3].y = y3;
    mHge->Gfx_RenderQuad(&mQuad);
}

void hgeSprite::SetTexture(HTEXTURE texture)
{
    float width = 1.0f;
    float height = 1.0f;
    if (texture) {
        width = float(mHge->Texture_GetWidth(texture));
        height = float(mHge->Texture_GetHeight(texture));
    }
    mQuad.tex = texture;
    if (width != mTexWidth || height != mTexHeight) {
        // Same region in texels on the new texture, flips included.
        for (hgeVertex& v : mQuad.v) {
            // From a 256 wide texture to a 512 wide one, 0.5 becomes 0.25, still texel 128. The
            // old size is needed here, so it is replaced only after the loop.
            v.tx = v.tx * mTexWidth / width;
            v.ty = v.ty * mTexHeight / height;
        }
        mTexWidth = width;
        mTexHeight = height;
    }
}

void hgeSprite::SetTextureRect(float x, float y, float w, float h, bool adjustSize)
{
    mTx = x;
    mTy = y;
    // Without adjustSize the drawn size stays, and Render stretches the new region over it.
    if (adjustSize) {
        // A mirrored hot spot keeps its distance from the far edge.
        if (mHSFlip && mXFlip) mHotX += w - mWidth;
        // Both shifts need the old size, so they come before it is replaced: a stored mHotX of 22
        // on width 32 becomes 30 on width 40, still 10 from the right edge.
        if (mHSFlip && mYFlip) mHotY += h - mHeight;
        mWidth = w;
        mHeight = h;
    }
    setQuadRegion(x, y, w, h);
}

void hgeSprite::setQuadRegion(float x, float y, float w, float h)
{
    const float u1 = x / mTexWidth;
    const float v1 = y / mTexHeight;
    const float u2 = (x + w) / mTexWidth;
    const float v2 = (y + h) / mTexHeight;
    // A flipped sprite keeps its picture mirrored.
    const float left = mXFlip ? u2 : u1;
    const float right = mXFlip ? u1 : u2;
    const float top = mYFlip ? v2 : v1;
    const float bottom = mYFlip ? v1 : v2;
    // For x 64 and w 32 on a 256 wide texture the edges are 0.25 and 0.375; with mXFlip set, 0.375
    // goes to the left corners.
    mQuad.v[0].tx = mQuad.v[3].tx = left;
    mQuad.v[1].tx = mQuad.v[2].tx = right;
    mQuad.v[0].ty = mQuad.v[1].ty = top;
    mQuad.v[2].ty = mQuad.v[3].ty = bottom;
}

void hgeSprite::SetColor(DWORD color, int corner)
{
    // A corner outside -1 to 3 changes nothing.
    if (corner == -1) {
        for (hgeVertex& v : mQuad.v) v.col = color;
    } else if (corner >= 0 && corner < 4) {
        mQuad.v[corner].col = color;
    }
}

void hgeSprite::SetZ(float z, int corner)
{
    if (corner == -1) {
        for (hgeVertex& v : mQuad.v) v.z = z;
    } else if (corner >= 0 && corner < 4) {
        mQuad.v[corner].z = z;
    }
}

void hgeSprite::SetHotSpot(float x, float y)
{
    mHotX = x;
    mHotY = y;
}

// Applying this twice restores the hot spot: on width 32, 10 becomes 22 and then 10 again. SetFlip
// relies on that both to undo and to apply the mirroring.
void hgeSprite::mirrorHotSpot()
{
    if (!mHSFlip) return;
    if (mXFlip) mHotX = mWidth - mHotX;
    if (mYFlip) mHotY = mHeight - mHotY;
}

void hgeSprite::SetFlip(bool x, bool y, bool hotSpot)
{
    // Undo the mirroring of the old flips, flip, then mirror for the new
    // flips, so that the hot spot always follows the picture.
    mirrorHotSpot();
    mHSFlip = hotSpot;
    // Coordinates are swapped only when a flip changes, so repeating a call leaves the picture as
    // it is.
    if (x != mXFlip) {
        swapTexCoords(mQuad.v[0], mQuad.v[1]);
        swapTexCoords(mQuad.v[3], mQuad.v[2]);
        mXFlip = x;
    }
    if (y != mYFlip) {
        swapTexCoords(mQuad.v[0], mQuad.v[3]);
        swapTexCoords(mQuad.v[1], mQuad.v[2]);
        mYFlip = y;
    }
    mirrorHotSpot();
}

void hgeSprite::GetTextureRect(float* x, float* y, float* w, float* h) const
{
    *x = mTx;
    *y = mTy;
    *w = mWidth;
    *h = mHeight;
}

void hgeSprite::GetHotSpot(float* x, float* y) const
{
    *x = mHotX;
    *y = mHotY;
}

void hgeSprite::GetFlip(bool* x, bool* y) const
{
    *x = mXFlip;
    *y = mYFlip;
}

hgeRect* hgeSprite::GetBoundingBox(float x, float y, hgeRect* rect) const
{
    rect->Set(x - mHotX, y - mHotY, x - mHotX + mWidth, y - mHotY + mHeight);
    return rect;
}

// Uses the same corners as RenderEx, so the upright box encloses the sprite as drawn with the same
// arguments.
hgeRect* hgeSprite::GetBoundingBoxEx(float x, float y, float rot, float hscale, float vscale,
                                     hgeRect* rect) const
{
    if (vscale == 0.0f) vscale = hscale;
    const float left = -mHotX * hscale;
    const float top = -mHotY * vscale;
    const float right = (mWidth - mHotX) * hscale;
    const float bottom = (mHeight - mHotY) * vscale;
    // Makes the first corner start the box afresh, whatever the caller's rectangle held.
    rect->Clear();
    hgeTurnCorners(x, y, rot, left, top, right, bottom, [rect](int, float px, float py) { rect->Encapsulate(px, py); });
    return rect;
}

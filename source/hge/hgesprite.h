// One textured quad cut from a texture: the picture every drawn object uses.
#pragma once

#include <hge.h>

#include "hge/hgerect.h"

class hgeSprite {
public:
    hgeSprite(HTEXTURE texture, float x, float y, float w, float h);
    hgeSprite(const hgeSprite& other);
    hgeSprite& operator=(const hgeSprite& other);
    ~hgeSprite();

    void Render(float x, float y);
    // vscale 0 scales both axes by hscale; rot in radians about the hot spot.
    void RenderEx(float x, float y, float rot, float hscale = 1.0f, float vscale = 0.0f);
    void RenderStretch(float x1, float y1, float x2, float y2);
    void Render4V(float x0, float y0, float x1, float y1, float x2, float y2, float x3, float y3);

    void SetTexture(HTEXTURE texture);
    void SetTextureRect(float x, float y, float w, float h, bool adjustSize = true);
    // corner -1 colours all four corners.
    void SetColor(DWORD color, int corner = -1);
    void SetZ(float z, int corner = -1);
    void SetBlendMode(int blend) { mQuad.blend = blend; }
    void SetHotSpot(float x, float y);
    // hotSpot mirrors the hot spot along with the picture.
    void SetFlip(bool x, bool y, bool hotSpot = false);

    HTEXTURE GetTexture() const { return mQuad.tex; }
    void GetTextureRect(float* x, float* y, float* w, float* h) const;
    DWORD GetColor(int corner = 0) const { return mQuad.v[corner].col; }
    float GetZ(int corner = 0) const { return mQuad.v[corner].z; }
    int GetBlendMode() const { return mQuad.blend; }
    // The quad as the last Render drew it: texture, blend, corners' colours,
    // depth and texture coordinates.
    const hgeQuad& GetQuad() const { return mQuad; }
    void GetHotSpot(float* x, float* y) const;
    void GetFlip(bool* x, bool* y) const;
    float GetWidth() const { return mWidth; }
    float GetHeight() const { return mHeight; }
    hgeRect* GetBoundingBox(float x, float y, hgeRect* rect) const;
    hgeRect* GetBoundingBoxEx(float x, float y, float rot, float hscale, float vscale, hgeRect* rect) const;

protected:
    // Texture coordinates of the quad for a region in texels, turned to the
    // current flips; the hot spot is left alone.
    void setQuadRegion(float x, float y, float w, float h);
    void mirrorHotSpot();

    HGE* mHge;
    hgeQuad mQuad;
    float mTx, mTy;
    float mWidth, mHeight;
    float mTexWidth, mTexHeight;
    float mHotX = 0.0f, mHotY = 0.0f;
    bool mXFlip = false, mYFlip = false, mHSFlip = false;
};

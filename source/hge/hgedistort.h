// A grid of textured quads whose vertices can be moved and coloured one by
// one: pictures that ripple, bend or fade unevenly.
#pragma once

#include <vector>

#include <hge.h>

// Reference points of SetDisplacement.
#define HGEDISP_NODE 0
#define HGEDISP_TOPLEFT 1
#define HGEDISP_CENTER 2

class hgeDistortionMesh {
public:
    hgeDistortionMesh(int columns, int rows);
    hgeDistortionMesh(const hgeDistortionMesh& other);
    hgeDistortionMesh& operator=(const hgeDistortionMesh& other);
    ~hgeDistortionMesh();

    void Render(float x, float y);
    // Every vertex back to its grid position with this colour and depth.
    void Clear(DWORD color = 0xFFFFFFFF, float z = 0.5f);

    void SetTexture(HTEXTURE texture) { mQuad.tex = texture; }
    // Spreads the grid over this region of the texture.
    void SetTextureRect(float x, float y, float w, float h);
    void SetBlendMode(int blend) { mQuad.blend = blend; }
    void SetZ(int column, int row, float z);
    void SetColor(int column, int row, DWORD color);
    // Places a vertex at (dx, dy) from its own grid position (HGEDISP_NODE),
    // the mesh's top-left corner (HGEDISP_TOPLEFT) or its centre
    // (HGEDISP_CENTER). Vertices outside the grid are ignored.
    void SetDisplacement(int column, int row, float dx, float dy, int reference);

    HTEXTURE GetTexture() const { return mQuad.tex; }
    void GetTextureRect(float* x, float* y, float* w, float* h) const;
    int GetBlendMode() const { return mQuad.blend; }
    float GetZ(int column, int row) const;
    DWORD GetColor(int column, int row) const;
    void GetDisplacement(int column, int row, float* dx, float* dy, int reference) const;
    int GetRows() const { return mRows; }
    int GetCols() const { return mCols; }
    float GetCellWidth() const { return mCellW; }
    float GetCellHeight() const { return mCellH; }

private:
    bool inside(int column, int row) const;
    hgeVertex& vertex(int column, int row) { return mDispArray[std::size_t(row * mCols + column)]; }
    const hgeVertex& vertex(int column, int row) const { return mDispArray[std::size_t(row * mCols + column)]; }

    HGE* mHge;
    std::vector<hgeVertex> mDispArray;  // row by row
    int mRows;
    int mCols;
    float mCellW = 0.0f, mCellH = 0.0f;
    float mTx = 0.0f, mTy = 0.0f, mWidth = 0.0f, mHeight = 0.0f;
    hgeQuad mQuad;
};

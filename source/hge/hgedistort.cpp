/*
 * Holds a grid of vertices row by row in mDispArray and draws each cell between four neighbours as
 * one textured quad. SetTexture comes before SetTextureRect, which needs the texture's size to
 * work out the texture coordinates and also sets the cell size that Clear and the displacement
 * methods build on. Single-vertex setters and getters go through inside(), since vertex() does no
 * check of its own. mQuad keeps the texture and blend mode and doubles as the scratch quad of
 * Render.
 */
#include "hge/hgedistort.h"

hgeDistortionMesh::hgeDistortionMesh(int columns, int rows)
    : mHge(hgeCreate(HGE_VERSION)), mRows(rows > 0 ? rows : 0), mCols(columns > 0 ? columns : 0)
{
    hgeVertex blank{};
    blank.z = 0.5f;
    blank.col = 0xFFFFFFFF;
    mDispArray.assign(std::size_t(mRows) * std::size_t(mCols), blank);

    mQuad.tex = 0;
    mQuad.blend = BLEND_COLORMUL | BLEND_ALPHABLEND | BLEND_ZWRITE;
    for (hgeVertex& v : mQuad.v) v = blank;
}

// The copy takes its own engine reference, because each destructor releases one.
hgeDistortionMesh::hgeDistortionMesh(const hgeDistortionMesh& other)
    : mHge(hgeCreate(HGE_VERSION)),
      mDispArray(other.mDispArray),
      mRows(other.mRows),
      mCols(other.mCols),
      mCellW(other.mCellW),
      mCellH(other.mCellH),
      mTx(other.mTx),
      mTy(other.mTy),
      mWidth(other.mWidth),
      mHeight(other.mHeight),
      mQuad(other.mQuad)
{
}

hgeDistortionMesh& hgeDistortionMesh::operator=(const hgeDistortionMesh& other)
{
    if (this != &other) {
        mDispArray = other.mDispArray;
        mRows = other.mRows;
        mCols = other.mCols;
        mCellW = other.mCellW;
        mCellH = other.mCellH;
        mTx = other.mTx;
        mTy = other.mTy;
        mWidth = other.mWidth;
        mHeight = other.mHeight;
        mQuad = other.mQuad;
    }
    return *this;
}

hgeDistortionMesh::~hgeDistortionMesh()
{
    mHge->Release();
}

bool hgeDistortionMesh::inside(int column, int row) const
{
    return column >= 0 && row >= 0 && column < mCols && row < mRows;
}

void hgeDistortionMesh::Render(float x, float y)
{
    // Cells lie between vertices, so 4 columns by 3 rows give 3 * 2 = 6 quads, and a single column
    // or row draws nothing.
    for (int j = 0; j < mRows - 1; ++j) {
        for (int i = 0; i < mCols - 1; ++i) {
            const hgeVertex* corners[4] = {&vertex(i, j), &vertex(i + 1, j), &vertex(i + 1, j + 1),
                                           &vertex(i, j + 1)};
            for (int k = 0; k < 4; ++k) {
                mQuad.v[k] = *corners[k];
                // The offset goes on the copy in mQuad, so the stored grid stays where it was for
                // the next frame.
                mQuad.v[k].x += x;
                mQuad.v[k].y += y;
            }
            mHge->Gfx_RenderQuad(&mQuad);
        }
    }
}

// Texture coordinates are left alone, so the picture goes back to its undistorted form for the
// last SetTextureRect.
void hgeDistortionMesh::Clear(DWORD color, float z)
{
    for (int j = 0; j < mRows; ++j) {
        for (int i = 0; i < mCols; ++i) {
            hgeVertex& v = vertex(i, j);
            v.x = float(i) * mCellW;
            v.y = float(j) * mCellH;
            v.col = color;
            v.z = z;
        }
    }
}

void hgeDistortionMesh::SetTextureRect(float x, float y, float w, float h)
{
    mTx = x;
    mTy = y;
    mWidth = w;
    mHeight = h;

    float texWidth = w;
    float texHeight = h;
    if (mQuad.tex) {
        texWidth = float(mHge->Texture_GetWidth(mQuad.tex));
        texHeight = float(mHge->Texture_GetHeight(mQuad.tex));
    }
    // A single column or row has no cells to spread over.
    mCellW = mCols > 1 ? w / float(mCols - 1) : 0.0f;
    mCellH = mRows > 1 ? h / float(mRows - 1) : 0.0f;

    for (int j = 0; j < mRows; ++j) {
        for (int i = 0; i < mCols; ++i) {
            hgeVertex& v = vertex(i, j);
            // With w 64, 5 columns and a texture 128 wide, a cell is 16, so column 2 at x 32 gets
            // (32 + 32) / 128 = 0.5.
            v.tx = (x + float(i) * mCellW) / texWidth;
            v.ty = (y + float(j) * mCellH) / texHeight;
            // Earlier displacements are lost here: the vertices return to the new grid.
            v.x = float(i) * mCellW;
            v.y = float(j) * mCellH;
        }
    }
}

void hgeDistortionMesh::SetZ(int column, int row, float z)
{
    if (inside(column, row)) vertex(column, row).z = z;
}

void hgeDistortionMesh::SetColor(int column, int row, DWORD color)
{
    if (inside(column, row)) vertex(column, row).col = color;
}

void hgeDistortionMesh::SetDisplacement(int column, int row, float dx, float dy, int reference)
{
    if (!inside(column, row)) return;
    // Vertices are stored from the mesh's top-left corner, so other references are converted: with
    // 5 columns of 16, a dx of 0 from the centre is stored as 32.
    switch (reference) {
    case HGEDISP_NODE:
        dx += float(column) * mCellW;
        dy += float(row) * mCellH;
        break;
    case HGEDISP_CENTER:
        dx += mCellW * float(mCols - 1) / 2.0f;
        dy += mCellH * float(mRows - 1) / 2.0f;
        break;
    default:
        break;
    }
    hgeVertex& v = vertex(column, row);
    v.x = dx;
    v.y = dy;
}

void hgeDistortionMesh::GetTextureRect(float* x, float* y, float* w, float* h) const
{
    *x = mTx;
    *y = mTy;
    *w = mWidth;
    *h = mHeight;
}

float hgeDistortionMesh::GetZ(int column, int row) const
{
    return inside(column, row) ? vertex(column, row).z : 0.0f;
}

DWORD hgeDistortionMesh::GetColor(int column, int row) const
{
    return inside(column, row) ? vertex(column, row).col : 0;
}

void hgeDistortionMesh::GetDisplacement(int column, int row, float* dx, float* dy, int reference) const
{
    if (!inside(column, row)) {
        *dx = 0.0f;
        *dy = 0.0f;
        return;
    }
    const hgeVertex& v = vertex(column, row);
    *dx = v.x;
    *dy = v.y;
    // The reverse of SetDisplacement with the same reference, so what was set reads back.
    switch (reference) {
    case HGEDISP_NODE:
        *dx -= float(column) * mCellW;
        *dy -= float(row) * mCellH;
        break;
    case HGEDISP_CENTER:
        *dx -= mCellW * float(mCols - 1) / 2.0f;
        *dy -= mCellH * float(mRows - 1) / 2.0f;
        break;
    default:
        break;
    }
}

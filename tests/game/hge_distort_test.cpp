/*
 * Drives the distortion mesh through its setters and checks both what its getters return and the
 * quads it draws. A mesh of columns by rows nodes spans the texture region, and each cell between
 * four neighbouring nodes is one draw call. The region's size fixes the cell size and the
 * texture's size scales the coordinates, so every test sets the region before it reads or draws.
 */
#include "hge_support.h"

#include "hge/hgedistort.h"

#include <utility>

namespace {

using DistortionMeshTest = HgeHelperTest;

TEST_F(DistortionMeshTest, TextureRectSpreadsTheGridOverTheRegion)
{
    hgeDistortionMesh mesh(16, 16);
    mesh.SetTextureRect(0, 0, 256, 128);
    // Sixteen nodes a side leave fifteen cells: 256 / 15 = 17.07 and 128 / 15 = 8.53.
    EXPECT_NEAR(mesh.GetCellWidth(), 17.07f, 0.01f);
    EXPECT_NEAR(mesh.GetCellHeight(), 8.53f, 0.01f);

    float dx, dy;
    mesh.GetDisplacement(15, 15, &dx, &dy, HGEDISP_TOPLEFT);
    EXPECT_FLOAT_EQ(dx, 256);
    EXPECT_FLOAT_EQ(dy, 128);

    // Without a texture the coordinates are relative to the region itself.
    mesh.Render(0, 0);
    ASSERT_EQ(calls().size(), 15u * 15u);
    const hgetest::DrawCall& last = calls().back();
    EXPECT_EQ(last.blend, BLEND_COLORMUL | BLEND_ALPHABLEND | BLEND_ZWRITE);
    EXPECT_FLOAT_EQ(last.v[2].tx, 1.0f);
    EXPECT_FLOAT_EQ(last.v[2].ty, 1.0f);
}

TEST_F(DistortionMeshTest, TextureCoordinatesFollowTheTextureSize)
{
    const HTEXTURE texture = makeTexture(512, 256);
    hgeDistortionMesh mesh(3, 2);
    mesh.SetTexture(texture);
    mesh.SetTextureRect(128, 64, 256, 128);
    mesh.Render(10, 20);

    ASSERT_EQ(calls().size(), 2u);
    const hgetest::DrawCall& second = calls()[1];
    EXPECT_EQ(second.tex, texture);
    // Cell (1, 0): from (128 + 128, 64) to (384, 192) on the texture.
    EXPECT_FLOAT_EQ(second.v[0].tx, 0.5f);
    EXPECT_FLOAT_EQ(second.v[0].ty, 0.25f);
    EXPECT_FLOAT_EQ(second.v[2].tx, 0.75f);
    EXPECT_FLOAT_EQ(second.v[2].ty, 0.75f);
    // On screen the cell starts one cell width right of the render position, 10 + 128 = 138, and
    // ends at 10 + 256 = 266.
    EXPECT_FLOAT_EQ(second.v[0].x, 138);
    EXPECT_FLOAT_EQ(second.v[0].y, 20);
    EXPECT_FLOAT_EQ(second.v[2].x, 266);
    EXPECT_FLOAT_EQ(second.v[2].y, 148);
}

TEST_F(DistortionMeshTest, DisplacementFromEachReferencePoint)
{
    hgeDistortionMesh mesh(5, 3);
    mesh.SetTextureRect(0, 0, 100, 40);  // cells 25 x 20
    struct Case {
        int column, row, reference;
        float x, y;
    };
    // Node (2, 1) rests at (50, 20), so 5, 5 from the node gives (55, 25), while from the top left
    // it is the place itself. The centre of the 100 x 40 region is also (50, 20), wherever the
    // node rests.
    const Case cases[] = {
        {0, 0, HGEDISP_NODE, 5, 5},
        {2, 1, HGEDISP_NODE, 55, 25},
        {2, 1, HGEDISP_TOPLEFT, 5, 5},
        {0, 2, HGEDISP_CENTER, 55, 25},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.column << "," << c.row << " ref " << c.reference);
        mesh.Clear();
        mesh.SetDisplacement(c.column, c.row, 5, 5, c.reference);
        float x, y;
        mesh.GetDisplacement(c.column, c.row, &x, &y, HGEDISP_TOPLEFT);
        EXPECT_FLOAT_EQ(x, c.x);
        EXPECT_FLOAT_EQ(y, c.y);
    }

    // Outside the grid, on either side, nothing changes.
    mesh.Clear(0xFF00FF00, 0.25f);
    // Column 5 and row 3 are one past the last. In a grid stored row by row, (5, 0) would land on
    // node (0, 1), so the colour of every drawn vertex is checked.
    for (auto [column, row] : {std::pair{5, 0}, std::pair{0, 3}, std::pair{-1, 0}, std::pair{0, -1}}) {
        mesh.SetDisplacement(column, row, 99, 99, HGEDISP_TOPLEFT);
        mesh.SetColor(column, row, 0xFFFF0000);
    }
    mesh.Render(0, 0);
    for (const hgetest::DrawCall& call : calls()) {
        for (const hgeVertex& v : call.v) {
            EXPECT_EQ(v.col, 0xFF00FF00u);
            EXPECT_FLOAT_EQ(v.z, 0.25f);
            EXPECT_LE(v.x, 100);
        }
    }
}

}  // namespace

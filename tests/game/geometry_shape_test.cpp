/*
 * Checks CollisionShape's point test on a hand-made square in both windings, on empty and
 * one-point shapes, and on random convex polygons. Each shape is built in the same order:
 * beginPolygon, addVertex for the further corners, then finalize before containsPoint is asked.
 * The random test keeps its own copy of the vertices and compares the shape's answers with
 * bruteForceInside, leaving out points too near an edge line to judge. The fixed seed keeps the
 * sequence of engine values the same from run to run.
 */
#include "helper/collisionshape.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>

namespace {

// With y growing downwards, (0,0), (10,0), (10,10), (0,10) runs clockwise on the screen; the other
// branch walks the same square the opposite way. The repeated vertex is added only in the
// clockwise branch.
CollisionShape square(bool clockwise, bool repeatVertex = false)
{
    CollisionShape shape;
    if (clockwise) {
        shape.beginPolygon(0, 0);
        shape.addVertex(10, 0);
        if (repeatVertex) shape.addVertex(10, 0);
        shape.addVertex(10, 10);
        shape.addVertex(0, 10);
    } else {
        shape.beginPolygon(0, 10);
        shape.addVertex(10, 10);
        shape.addVertex(10, 0);
        shape.addVertex(0, 0);
    }
    // One polygon is counted for either winding, so a reversed square is kept although it holds no
    // points.
    EXPECT_EQ(shape.finalize(), 1);
    return shape;
}

TEST(CollisionShapeTest, ClockwiseSquareHoldsItsInsideAndBorders)
{
    const CollisionShape shape = square(true);
    EXPECT_TRUE(shape.containsPoint(5, 5));
    EXPECT_TRUE(shape.containsPoint(0, 0));
    EXPECT_TRUE(shape.containsPoint(10, 5));
    EXPECT_FALSE(shape.containsPoint(10.1f, 5));
    EXPECT_FALSE(shape.containsPoint(5, -0.1f));

    const CollisionShape reversed = square(false);
    for (float x : {1.0f, 5.0f, 9.0f}) {
        EXPECT_FALSE(reversed.containsPoint(x, 5));
    }
}

TEST(CollisionShapeTest, RepeatedVertexAddsNoEdge)
{
    const CollisionShape shape = square(true, true);
    // The doubled corner (10,0) makes a pair of length zero. Had it become an edge, dividing by
    // that length for the normal would give values that are not finite.
    for (const auto& edge : shape.polygons()[0].edges()) {
        EXPECT_TRUE(std::isfinite(edge.nx) && std::isfinite(edge.ny) && std::isfinite(edge.c));
    }
    EXPECT_TRUE(shape.containsPoint(5, 5));
    EXPECT_TRUE(shape.containsPoint(10, 10));
    EXPECT_FALSE(shape.containsPoint(11, 5));
}

TEST(CollisionShapeTest, EmptyShapeHitsNothingAndKeepsItsBox)
{
    CollisionShape shape;
    EXPECT_EQ(shape.finalize(), 0);
    EXPECT_FALSE(shape.containsPoint(0, 0));
    // With no vertices the box stays inverted, its minimum above its maximum.
    EXPECT_GT(shape.minX(), shape.maxX());

    // A polygon of a single vertex holds exactly that point.
    CollisionShape point;
    point.beginPolygon(3, 4);
    point.finalize();
    EXPECT_TRUE(point.containsPoint(3, 4));
    EXPECT_FALSE(point.containsPoint(3.01f, 4));
}

// Inside of a clockwise (screen) polygon: no vertex pair turns the point to
// its left. The distance to the nearest edge line tells how sure that is.
bool bruteForceInside(const std::vector<std::pair<double, double>>& vertices, double x, double y,
                      double& margin)
{
    bool inside = true;
    margin = 1e9;
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        const auto [ax, ay] = vertices[i];
        const auto [bx, by] = vertices[(i + 1) % vertices.size()];
        // For the edge (0,0) to (10,0), the point (5,5) gives 10 * 5 = 50, on the inner side, and
        // (5,-1) gives -10, outside.
        const double cross = (bx - ax) * (y - ay) - (by - ay) * (x - ax);
        const double length = std::hypot(bx - ax, by - ay);
        // Dividing by the edge length turns the cross product into a distance, 50 / 10 = 5 in that
        // case. It is measured to the endless line, so a point far from the polygon can still have
        // a small margin.
        margin = std::min(margin, std::fabs(cross) / length);
        if (cross < 0) inside = false;
    }
    return inside;
}

TEST(CollisionShapeTest, PolygonsAgreeWithABruteForceReference)
{
    std::mt19937 random(11);
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    for (int round = 0; round < 50; ++round) {
        CollisionShape shape;
        std::vector<std::vector<std::pair<double, double>>> polygons;
        const int count = 1 + round % 3;
        for (int p = 0; p < count; ++p) {
            // Points on an ellipse in order of growing angle: convex and
            // clockwise as seen on the screen.
            const float cx = 50 + 300 * unit(random);
            const float cy = 50 + 300 * unit(random);
            const float rx = 5 + 80 * unit(random);
            const float ry = 5 + 80 * unit(random);
            const int corners = 3 + static_cast<int>(unit(random) * 6);
            std::vector<float> angles;
            for (int c = 0; c < corners; ++c) angles.push_back(6.2831853f * unit(random));
            std::sort(angles.begin(), angles.end());
            // Equal angles would repeat a point and give the reference an edge of length zero to
            // divide by. Removing them may leave fewer than three corners.
            angles.erase(std::unique(angles.begin(), angles.end()), angles.end());
            std::vector<std::pair<double, double>> vertices;
            for (float a : angles) {
                const float x = cx + rx * std::cos(a);
                const float y = cy + ry * std::sin(a);
                vertices.emplace_back(x, y);
                if (vertices.size() == 1) shape.beginPolygon(x, y);
                else shape.addVertex(x, y);
            }
            polygons.push_back(vertices);
        }
        shape.finalize();
        for (int i = 0; i < 400; ++i) {
            // Centres lie between 50 and 350 and radii between 5 and 85, so polygons reach about
            // 435 at most and the samples fall both inside and outside them.
            const float x = 450 * unit(random);
            const float y = 450 * unit(random);
            bool expected = false;
            bool sure = true;
            for (const auto& vertices : polygons) {
                double margin = 0;
                if (vertices.size() < 3) continue;
                const bool inside = bruteForceInside(vertices, x, y, margin);
                // Here the shape's float arithmetic and the double reference may rightly differ,
                // so one doubtful polygon drops the point for the whole shape.
                if (margin < 1e-3) sure = false;
                // The shape is the union of its polygons: lying inside one is enough.
                expected = expected || inside;
            }
            if (!sure) continue;
            ASSERT_EQ(shape.containsPoint(x, y), expected) << round << ": " << x << ", " << y;
        }
    }
}

}  // namespace

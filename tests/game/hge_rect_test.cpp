/*
 * Checks hgeRect both as a box that grows around points and as an area for hit tests. Each test
 * builds its own rectangles and reads back the corner fields or the yes-or-no answers, so no
 * engine has to be started. One edge rule runs through the point and overlap tests: the right and
 * bottom edges lie outside, so rectangles that merely touch do not intersect.
 */
#include <gtest/gtest.h>

#include "hge/hgerect.h"

#include <vector>

namespace {

TEST(HgeRect, CleanRectangleStartsAtTheFirstEncapsulatedPoint)
{
    hgeRect rect;
    EXPECT_TRUE(rect.IsClean());
    rect.Encapsulate(5, 7);
    EXPECT_FALSE(rect.IsClean());
    EXPECT_FLOAT_EQ(rect.x1, 5);
    EXPECT_FLOAT_EQ(rect.y1, 7);
    EXPECT_FLOAT_EQ(rect.x2, 5);
    EXPECT_FLOAT_EQ(rect.y2, 7);
    // The right and bottom edges are outside, so a point rectangle holds
    // nothing, not even its own point.
    EXPECT_FALSE(rect.TestPoint(5, 7));

    // (-1, 9) moves the left and bottom edges, then (3, 2) moves only the top one, so 5, 7, 5, 7
    // becomes -1, 2, 5, 9.
    rect.Encapsulate(-1, 9);
    rect.Encapsulate(3, 2);
    EXPECT_FLOAT_EQ(rect.x1, -1);
    EXPECT_FLOAT_EQ(rect.y1, 2);
    EXPECT_FLOAT_EQ(rect.x2, 5);
    EXPECT_FLOAT_EQ(rect.y2, 9);

    // If old edges survived Clear(), x1 would stay at -1 here instead of becoming 100.
    rect.Clear();
    rect.Encapsulate(100, 100);
    EXPECT_FLOAT_EQ(rect.x1, 100);
    EXPECT_FLOAT_EQ(rect.x2, 100);
}

TEST(HgeRect, TestPointIncludesTopLeftEdgesOnly)
{
    const hgeRect rect(10, 20, 30, 40);
    struct Case {
        float x, y;
        bool inside;
    };
    const std::vector<Case> cases = {
        {10, 20, true}, {29.99f, 39.99f, true}, {30, 25, false}, {15, 40, false},
        {9.99f, 25, false}, {15, 19.99f, false}, {20, 30, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
        EXPECT_EQ(rect.TestPoint(c.x, c.y), c.inside);
    }
}

TEST(HgeRect, IntersectNeedsOverlapNotJustATouchingEdge)
{
    const hgeRect rect(0, 0, 10, 10);
    struct Case {
        hgeRect other;
        bool intersects;
    };
    const std::vector<Case> cases = {
        {hgeRect(10, 0, 20, 10), false},   // shares the right edge
        {hgeRect(0, -10, 10, 0), false},   // shares the top edge
        {hgeRect(10, 10, 20, 20), false},  // shares a corner
        {hgeRect(9, 9, 20, 20), true},
        {hgeRect(2, 2, 3, 3), true},       // inside
        {hgeRect(-5, -5, 15, 15), true},   // around
        {hgeRect(-5, 4, 15, 6), true},     // crossing bar
        {hgeRect(11, 0, 20, 10), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.other.x1 << "," << c.other.y1);
        // Asked both ways round, because the answer must not depend on which rectangle is the
        // larger or the one called.
        EXPECT_EQ(rect.Intersect(&c.other), c.intersects);
        EXPECT_EQ(c.other.Intersect(&rect), c.intersects);
    }
}

TEST(HgeRect, SetRadiusCentresASquare)
{
    hgeRect rect;
    // 10 - 5 and 10 + 5 give 5 to 15 across; 20 - 5 and 20 + 5 give 15 to 25 down.
    rect.SetRadius(10, 20, 5);
    EXPECT_FALSE(rect.IsClean());
    EXPECT_FLOAT_EQ(rect.x1, 5);
    EXPECT_FLOAT_EQ(rect.y1, 15);
    EXPECT_FLOAT_EQ(rect.x2, 15);
    EXPECT_FLOAT_EQ(rect.y2, 25);
}

}  // namespace

/*
 * Free functions for angles, hit tests, screen tests and Bezier paths. Angles are in degrees, and
 * as y grows down the screen, 90 points down and 270 up. They keep no state of their own, but the
 * screen tests read the size from the Game singleton and hasLeftScreen updates a flag in the
 * entity. Paths come in two forms: makeDescentPath returns points already sampled through
 * sampleCurves and evaluateBezier, while makeExitPath appends bare control points that still have
 * to be evaluated.
 */
#include "helper/utilsgeometry.h"

#include "entity/abstractentity.h"
#include "hge/hgerect.h"
#include "game.h"

#include <hge.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace Utils {

namespace {

constexpr float kRadToDeg = 180.0f / kPi;

// hgeRect semantics without building one: x1 <= x < x2 and y1 <= y < y2.
bool testPoint(float x1, float y1, float x2, float y2, float x, float y)
{
    // The upper bounds are exclusive so that rectangles sharing an edge never both claim a point
    // on it.
    return x >= x1 && x < x2 && y >= y1 && y < y2;
}

// hgeRect::Intersect of a rectangle centred on (cx, cy) with the screen.
bool overlapsScreen(float cx, float cy, float width, float height)
{
    const float halfW = width / 2.0f;
    const float halfH = height / 2.0f;
    hgeRect self(cx - halfW, cy - halfH, cx + halfW, cy + halfH);
    const Game* game = Game::instance();
    hgeRect screen(0.0f, 0.0f, game->mWidth, game->mHeight);
    return self.Intersect(&screen);
}

// Degrees into [0, 360).
float wrapDegrees(float a)
{
    // fmod keeps the sign of its first argument: -30 stays -30 and becomes 330 below.
    float r = std::fmod(a, 360.0f);
    if (r < 0.0f) {
        r += 360.0f;
    }
    // A tiny negative remainder plus 360 rounds to exactly 360 in float, which this brings back to
    // 0.
    if (r >= 360.0f) {
        r -= 360.0f;
    }
    return r;
}

}  // namespace

void setAngle(float& target, float a)
{
    target = normalizeAngle(a);
}

// The pointer is written without a test, so it must not be null; it is handed back so that calls
// can be nested.
float* setAngle(float* target, float a)
{
    *target = normalizeAngle(a);
    return target;
}

// The signed shorter turn from a to b, found by measuring both ways round. From 350 to 10, forward
// is 20 and backward 340, giving 20; the reverse gives -20. Exactly opposite angles give -180,
// because a tie falls to the backward branch.
float angleDifference(float a, float b)
{
    const float from = normalizeAngle(a);
    const float to = normalizeAngle(b);
    const float forward = wrapDegrees(to - from);
    const float backward = wrapDegrees(from - to);
    if (backward > forward) {
        return forward;
    }
    return -backward;
}

// Expects both angles in [0, 360). The two tests catch turns across 0 between the first and last
// quadrants: 10 to 350 gives -1 and 350 to 10 gives 1. Other pairs are compared as plain numbers,
// and equal angles give -1.
int turnDirection(float current, float target)
{
    if (current >= 0.0f && current <= 90.0f && target >= 270.0f && target < 360.0f) {
        return -1;
    }
    if (current >= 270.0f && current < 360.0f && target >= 0.0f && target <= 90.0f) {
        return 1;
    }
    return current < target ? 1 : -1;
}

// Swaps left and right and keeps up and down: 30 becomes 150, 200 becomes 340, and 270 stays. The
// second formula keeps results for angles between 180 and 360 inside that same range.
float mirrorAngle(float a)
{
    if (a >= 0.0f && a <= 180.0f) {
        return 180.0f - a;
    }
    return 540.0f - a;
}

// A boundary belongs to the lower quadrant, so 90 gives 1 and 270 gives 3. Whatever fails the
// three tests, values outside the circle included, gives 4.
int angleQuadrant(float a)
{
    if (a >= 0.0f && a <= 90.0f) {
        return 1;
    }
    if (a > 90.0f && a <= 180.0f) {
        return 2;
    }
    if (a > 180.0f && a <= 270.0f) {
        return 3;
    }
    return 4;
}

// 2 within 45 degrees of left, 1 within 45 degrees of right, 0 for the steep angles between. The
// right sector needs two ranges because it spans the jump from 360 to 0.
int horizontalSector(float a)
{
    if (a >= 135.0f && a <= 225.0f) {
        return 2;
    }
    if ((a >= 315.0f && a < 360.0f) || (a >= 0.0f && a <= 45.0f)) {
        return 1;
    }
    return 0;
}

namespace {

// A difference in whole pixels; differences no data file can mean (beyond a
// billion pixels, or not a number) are held within the integers.
int wholePixels(float difference)
{
    // Only a NaN differs from itself. It must go before the clamp, which would let it through to a
    // cast that is undefined for it.
    if (!(difference == difference))
        return 0;
    return static_cast<int>(std::clamp(difference, -1.0e9f, 1.0e9f));
}

}  // namespace

// The direction from the first point to the second. Differences lose their fractions first, so
// points less than a pixel apart on both axes count as the same and give 180.
float angleTo(float x1, float y1, float x2, float y2)
{
    const int dx = wholePixels(x2 - x1);
    const int dy = wholePixels(y2 - y1);
    if (dy == 0) {
        return dx <= 0 ? 180.0f : 0.0f;
    }
    if (dx == 0) {
        return dy > 0 ? 90.0f : 270.0f;
    }
    // The arc tangent of the smaller over the larger difference stays exact
    // near the axes; the result is then placed in its quadrant.
    const float ax = static_cast<float>(std::abs(dx));
    const float ay = static_cast<float>(std::abs(dy));
    const float base = ax >= ay ? std::atan(ay / ax) * kRadToDeg
                                : 90.0f - std::atan(ax / ay) * kRadToDeg;
    // base is the angle from the horizontal, 0 to 90. For dx = -30 and dy = 10 it is about 18.4,
    // and the result is 180 - 18.4 = 161.6.
    if (dx > 0) {
        return dy > 0 ? base : 360.0f - base;
    }
    return dy > 0 ? 180.0f - base : 180.0f + base;
}

float distance(float x1, float y1, float x2, float y2)
{
    const float dx = x2 - x1;
    const float dy = y2 - y1;
    return std::sqrt(dx * dx + dy * dy);
}

bool isPointInCircle(float px, float py, float cx, float cy, float r)
{
    const float dx = px - cx;
    const float dy = py - cy;
    // Comparing squares saves the root; a point exactly on the circle is outside.
    return dx * dx + dy * dy < r * r;
}

bool circlesOverlap(float x1, float y1, float r1, float x2, float y2, float r2)
{
    // Fractions are cut before squaring, and 64 bits hold the squares of large distances. Centres
    // 10.9 apart on one axis with radii adding up to 11.2 compare 100 with 121 and overlap;
    // circles that just touch do not.
    const std::int64_t dx = static_cast<std::int64_t>(x2 - x1);
    const std::int64_t dy = static_cast<std::int64_t>(y2 - y1);
    const std::int64_t s = static_cast<std::int64_t>(r1 + r2);
    return dx * dx + dy * dy < s * s;
}

// A positive angle turns from the x axis towards the y axis: (10, 0) about the origin by 90 gives
// (0, 10). The result's third member is 0 whatever the point carried.
PathPoint rotatePoint(const PathPoint& point, const PathPoint& centre, float degrees)
{
    const float a = toRadians(degrees);
    const float c = std::cos(a);
    const float s = std::sin(a);
    const float dx = point.x - centre.x;
    const float dy = point.y - centre.y;
    return PathPoint{centre.x + c * dx - s * dy, centre.y + s * dx + c * dy, 0};
}

PathPoint rotateAround(PathPoint centre, PathPoint point, float degrees)
{
    const float dx = point.x - centre.x;
    const float dy = point.y - centre.y;
    const float r = std::sqrt(dx * dx + dy * dy);
    if (r == 0.0f) {
        // No direction to turn: the arc tangent below would be 0 / 0.
        return PathPoint{centre.x, centre.y, 0};
    }
    const float phi = std::atan(dy / std::fabs(dx));
    const float a = phi + degrees * kDegToRad;
    return PathPoint{centre.x + r * std::cos(a), centre.y + r * std::sin(a), 0};
}

// The part's position is relative to the origin, and the hot spot shifts the box back: origin 100,
// mX 20 and hot spot 5 put the left edge at 115.
HitBox getObjectRect(const AbstractEntity& part, float originX, float originY,
                     float hotSpotX, float hotSpotY)
{
    HitBox box;
    box.left = originX + part.mX - hotSpotX;
    box.top = originY + part.mY - hotSpotY;
    box.width = part.mWidth;
    box.height = part.mHeight;
    box.flag = 0;
    return box;
}

bool circleIntersectsRect(const HitBox& box, const PathPoint& centre, float radius)
{
    const float hw = box.width / 2.0f;
    const float hh = box.height / 2.0f;
    // Taking absolute distances from the box's centre folds the four corners into one case.
    const float ax = std::fabs(centre.x - box.left - hw);
    const float ay = std::fabs(centre.y - box.top - hh);
    if (ax > hw + radius || ay > hh + radius) {
        return false;
    }
    // The centre lies level with the box on one axis, so the nearest point is on an edge and the
    // test above has already settled the distance.
    if (ax <= hw || ay <= hh) {
        return true;
    }
    // Only the corner is left to check. With a 20 by 20 box, distances 13 and 14 and radius 5,
    // this compares 9 + 16 with 25, and touching counts as a hit.
    const float cx = ax - hw;
    const float cy = ay - hh;
    return cx * cx + cy * cy <= radius * radius;
}

// Both axes split at 512, so on the 1024 by 768 area the lower quarters are 256 high and the upper
// ones 512. 4 is also the answer for points outside that area.
int screenQuarter(float x, float y)
{
    if (testPoint(512.0f, 512.0f, 1024.0f, 768.0f, x, y)) {
        return 1;
    }
    if (testPoint(0.0f, 512.0f, 512.0f, 768.0f, x, y)) {
        return 2;
    }
    if (testPoint(0.0f, 0.0f, 512.0f, 512.0f, x, y)) {
        return 3;
    }
    return 4;
}

// Numbered like screenQuarter but split at the rectangle's middle; points outside the rectangle,
// or on its right or bottom edge, also give 4.
int rectQuarter(const hgeRect& rect, float x, float y)
{
    const float cx = rect.x1 + (rect.x2 - rect.x1) / 2.0f;
    const float cy = rect.y1 + (rect.y2 - rect.y1) / 2.0f;
    if (testPoint(cx, cy, rect.x2, rect.y2, x, y)) {
        return 1;
    }
    if (testPoint(rect.x1, cy, cx, rect.y2, x, y)) {
        return 2;
    }
    if (testPoint(rect.x1, rect.y1, cx, cy, x, y)) {
        return 3;
    }
    return 4;
}

// Reports a departure once. An entity that has not appeared yet gives false, so it may start
// outside; after the true result the flag is cleared, and it must be seen again before it can
// leave again. The offset moves only the tested position, not the entity.
bool hasLeftScreen(AbstractEntity& entity, float offset)
{
    if (overlapsScreen(entity.mX, entity.mY - offset, entity.mWidth, entity.mHeight)) {
        entity.mBeenOnScreen = true;
        return false;
    }
    if (entity.mBeenOnScreen) {
        entity.mBeenOnScreen = false;
        return true;
    }
    return false;
}

bool isOffScreen(const AbstractEntity& object)
{
    return !overlapsScreen(object.mX, object.mY, object.mWidth, object.mHeight);
}

PathPoint evaluateBezier(const std::vector<PathPoint>& controls, float t)
{
    const std::size_t n = controls.size();
    if (n == 0) {
        return PathPoint{0.0f, 0.0f, 0};
    }
    // De Casteljau: repeated blending stays inside the control points' hull,
    // so any number of points gives a finite result (binomial weights would
    // overflow from about 63 points). Curves of the usual size work on the
    // stack; only very long ones take a buffer.
    constexpr std::size_t kOnStack = 32;
    double stackX[kOnStack];
    double stackY[kOnStack];
    std::vector<double> heapX;
    std::vector<double> heapY;
    double* xs = stackX;
    double* ys = stackY;
    if (n > kOnStack) {
        heapX.resize(n);
        heapY.resize(n);
        xs = heapX.data();
        ys = heapY.data();
    }
    for (std::size_t i = 0; i < n; ++i) {
        xs[i] = controls[i].x;
        ys[i] = controls[i].y;
    }
    const double s = t;
    const double u = 1.0 - s;
    // Each pass leaves one point fewer, until xs[0] and ys[0] hold the result. Going upwards
    // allows blending in place, as entry i + 1 still has its old value when i is written. At t =
    // 0.5, 0, 10, 20 become 5, 15 and then 10. A single control point skips the loop.
    for (std::size_t level = n - 1; level > 0; --level) {
        for (std::size_t i = 0; i < level; ++i) {
            xs[i] = u * xs[i] + s * xs[i + 1];
            ys[i] = u * ys[i] + s * ys[i + 1];
        }
    }
    return PathPoint{static_cast<float>(xs[0]), static_cast<float>(ys[0]), 0};
}

std::vector<PathPoint> sampleCurves(const std::vector<std::vector<PathPoint>>& curves)
{
    std::vector<PathPoint> samples;
    samples.reserve(curves.size() * 16);
    for (const auto& controls : curves) {
        // This gives 16 samples per curve, matching the reserve. The last is at about t = 0.975,
        // so the curve's end point itself is not included.
        for (float t = 0.0f; t <= 1.0f; t += 0.065f) {
            samples.push_back(evaluateBezier(controls, t));
        }
    }
    return samples;
}

std::vector<PathPoint> makeDescentPath(float x, float y)
{
    // One cubic curve that swings left, then right. Its 16 samples start at (x, y) and stop about
    // 865 below it, short of the last control point.
    const std::vector<std::vector<PathPoint>> curves{{
        {x, y, 0},
        {x - 175.0f, y + 250.0f, 0},
        {x + 200.0f, y + 420.0f, 0},
        {x, y + 900.0f, 0},
    }};
    return sampleCurves(curves);
}

std::vector<std::vector<PathPoint>>& makeExitPath(std::vector<std::vector<PathPoint>>& out,
                                                  float x, float y)
{
    // hgeCreate adds a reference to the engine's interface, which the Release at the end gives
    // back.
    HGE* hge = hgeCreate(HGE_VERSION);
    const PathPoint p0{x, y, 0};
    const int quarter = screenQuarter(x, y);
    const int toTop = hge->Random_Int(0, 1);
    const int toBottom = hge->Random_Int(0, 1);
    PathPoint p1;
    PathPoint p2;
    PathPoint p3;
    // A start in the left half crosses to the right and the other way round. p1 and p2 share a
    // height, which makes the middle of the curve run flat.
    if (quarter == 2 || quarter == 3) {
        p1.x = hge->Random_Float(x, 512.0f);
        p1.y = hge->Random_Float(530.0f, 668.0f);
        p2.x = hge->Random_Float(700.0f, 900.0f);
        p2.y = p1.y;
        // toTop wins over toBottom, so the exit is at the top for half of the draws, and at the
        // bottom or the side for a quarter each.
        if (toTop == 1) {
            p3.x = hge->Random_Float(p2.x - 100.0f, 1024.0f);
            p3.y = 1.0f;
        } else if (toBottom == 1) {
            p3.x = hge->Random_Float(p2.x - 100.0f, 1024.0f);
            p3.y = 768.0f;
        } else {
            p3.x = 1023.0f;
            p3.y = hge->Random_Float(0.0f, 600.0f);
        }
    } else {
        p1.x = hge->Random_Float(512.0f, x);
        p1.y = hge->Random_Float(530.0f, 668.0f);
        p2.x = hge->Random_Float(200.0f, 312.0f);
        p2.y = p1.y;
        if (toTop == 1) {
            p3.x = hge->Random_Float(0.0f, p2.x);
            p3.y = 1.0f;
        } else if (toBottom == 1) {
            p3.x = hge->Random_Float(0.0f, p2.x);
            p3.y = 768.0f;
        } else {
            p3.x = 1.0f;
            p3.y = hge->Random_Float(0.0f, 600.0f);
        }
    }
    // Appended after whatever the caller's list already holds; the returned reference is that same
    // list.
    out.push_back({p0, p1, p2, p3});
    hge->Release();
    return out;
}

}  // namespace Utils

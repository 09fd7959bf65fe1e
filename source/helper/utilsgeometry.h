#pragma once

// Geometry shared by game objects, weapons, modifiers and behaviours.
// Screen pixels with y downwards; angles in degrees growing clockwise on the
// screen: 0 right, 90 down, 180 left, 270 up.

#include "helper/pathpoint.h"

#include <cmath>
#include <vector>

class AbstractEntity;
class AbstractPart;
class hgeRect;

namespace Utils {

inline constexpr float kPi = 3.1415927f;
inline constexpr float kDegToRad = kPi / 180.0f;

// Wraps once: above 360 gives |360 - a|, below 0 gives a + 360. Inline, as
// toRadians: both run for every spinning piece every frame.
inline float normalizeAngle(float a)
{
    if (a > 360.0f)
        return std::fabs(360.0f - a);
    if (a < 0.0f)
        return a + 360.0f;
    return a;
}

// Degrees (wrapped once by normalizeAngle) to radians.
inline float toRadians(float degrees)
{
    return normalizeAngle(degrees) * kDegToRad;
}
void setAngle(float& target, float a);
float* setAngle(float* target, float a);

// The signed shortest turn from a to b, in -180..180; opposite angles -180.
float angleDifference(float a, float b);
// +1 or -1: the way to turn from current towards target.
int turnDirection(float current, float target);
float mirrorAngle(float a);
int angleQuadrant(float a);
// 2 pointing left, 1 pointing right, 0 otherwise.
int horizontalSector(float a);

// Direction from (x1, y1) to (x2, y2) in [0, 360); the differences are
// truncated to whole pixels first. Equal points give 180.
float angleTo(float x1, float y1, float x2, float y2);
template <class P, class Q>
float angleToPoint(const P& target, const Q& origin)
{
    return angleTo(origin.x, origin.y, target.x, target.y);
}

float distance(float x1, float y1, float x2, float y2);
template <class P>
float distanceTo(const P& point, float x, float y)
{
    return distance(point.x, point.y, x, y);
}

// Strictly inside.
bool isPointInCircle(float px, float py, float cx, float cy, float r);
// Whole-pixel test: offsets and the radius sum are truncated first.
bool circlesOverlap(float x1, float y1, float r1, float x2, float y2, float r2);

// Turns point about centre; a positive angle turns clockwise on the screen.
PathPoint rotatePoint(const PathPoint& point, const PathPoint& centre, float degrees);
// Polar form used to fan out enemy shots: the horizontal offset enters as its
// absolute value, so a point left of the centre turns from its mirror image.
// A point on the centre stays there.
PathPoint rotateAround(PathPoint centre, PathPoint point, float degrees);

struct HitBox
{
    float left = 0.0f;
    float top = 0.0f;
    float width = 0.0f;
    float height = 0.0f;
    unsigned char flag = 0;
};

// The screen rectangle of a part: its position is an offset from its owner's
// origin, its hot spot sits at that position.
HitBox getObjectRect(const AbstractEntity& part, float originX, float originY,
                     float hotSpotX, float hotSpotY);
// The same from the part's own origin and hot spot (defined with the part).
HitBox getObjectRect(const AbstractPart& part);
bool circleIntersectsRect(const HitBox& box, const PathPoint& centre, float radius);

// Quarters of the 1024 x 768 screen: 1 lower right, 2 lower left, 3 upper
// left, 4 upper right and everything outside the screen.
int screenQuarter(float x, float y);
// The same division of a rectangle around its middle.
int rectQuarter(const hgeRect& rect, float x, float y);

// True once, at the first call after the entity's rectangle (around its
// centre, scrolled up by offset) stopped overlapping the screen (the Game's
// screen size). An entity that never overlapped the screen has not left it.
bool hasLeftScreen(AbstractEntity& entity, float offset);
bool isOffScreen(const AbstractEntity& object);

// Bezier curve through all control points, any number of them; empty gives 0, 0.
PathPoint evaluateBezier(const std::vector<PathPoint>& controls, float t);
// Each control list sampled at t = 0, 0.065, ... while t <= 1 (16 points).
std::vector<PathPoint> sampleCurves(const std::vector<std::vector<PathPoint>>& curves);
// A swerving path straight down through the screen.
std::vector<PathPoint> makeDescentPath(float x, float y);
// Appends one random control list from (x, y) to a screen edge.
std::vector<std::vector<PathPoint>>& makeExitPath(std::vector<std::vector<PathPoint>>& out,
                                                  float x, float y);

}  // namespace Utils

/*
 * Collects polygons vertex by vertex, then finalize prepares them for hit tests.
 */
#include "helper/collisionshape.h"

void CollisionShape::beginPolygon(float x, float y)
{
    mPolygons.emplace_back();
    mPolygons.back().addVertex(x, y);
}

void CollisionShape::addVertex(float x, float y)
{
    if (mPolygons.empty()) {
        beginPolygon(x, y);
        return;
    }
    mPolygons.back().addVertex(x, y);
}

int CollisionShape::finalize()
{
    for (ConvexPolygon& polygon : mPolygons) {
        polygon.computeEdges();
        // Until this has run the shared box is empty, so containsPoint rejects every point.
        mBox.include(polygon.box());
    }
    return static_cast<int>(mPolygons.size());
}

bool CollisionShape::containsPoint(float x, float y) const
{
    // The shared box rejects distant points before any polygon is tried; after that, one polygon
    // containing the point is enough.
    if (mPolygons.empty() || !mBox.contains(x, y)) {
        return false;
    }
    for (const ConvexPolygon& polygon : mPolygons) {
        if (polygon.containsPoint(x, y)) {
            return true;
        }
    }
    return false;
}

#pragma once

#include "helper/convexpolygon.h"

#include <vector>

// The point-hit shape of an enemy or installation part: convex polygons with
// one bounding box around all of them. Built once while the part is read,
// then only tested.
class CollisionShape
{
public:
    CollisionShape();

    // Starts a new polygon at its first vertex.
    void beginPolygon(float x, float y);
    // Adds a vertex to the polygon begun last.
    void addVertex(float x, float y);
    // Computes every polygon's edges and the shape's box; the polygon count.
    int finalize();
    bool containsPoint(float x, float y) const;

    const std::vector<ConvexPolygon>& polygons() const { return mPolygons; }
    float minX() const { return mMinX; }
    float minY() const { return mMinY; }
    float maxX() const { return mMaxX; }
    float maxY() const { return mMaxY; }

private:
    std::vector<ConvexPolygon> mPolygons;
    float mMinX;
    float mMinY;
    float mMaxX;
    float mMaxY;
};

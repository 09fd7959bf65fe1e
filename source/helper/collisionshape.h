#pragma once

#include "helper/boundingbox.h"
#include "helper/convexpolygon.h"

#include <vector>

// The point-hit shape of an enemy or installation part: convex polygons with
// one bounding box around all of them. Built once while the part is read,
// then only tested.
class CollisionShape
{
public:
    // Starts a new polygon at its first vertex.
    void beginPolygon(float x, float y);
    // Adds a vertex to the polygon begun last.
    void addVertex(float x, float y);
    // Computes every polygon's edges and the shape's box; the polygon count.
    int finalize();
    bool containsPoint(float x, float y) const;

    const std::vector<ConvexPolygon>& polygons() const { return mPolygons; }
    float minX() const { return mBox.minX(); }
    float minY() const { return mBox.minY(); }
    float maxX() const { return mBox.maxX(); }
    float maxY() const { return mBox.maxY(); }

private:
    std::vector<ConvexPolygon> mPolygons;
    BoundingBox mBox;
};

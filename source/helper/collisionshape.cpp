#include "helper/collisionshape.h"

#include <algorithm>
#include <limits>

CollisionShape::CollisionShape()
{
    constexpr float kLargest = std::numeric_limits<float>::max();
    mMinX = kLargest;
    mMinY = kLargest;
    mMaxX = -kLargest;
    mMaxY = -kLargest;
}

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
        mMinX = std::min(mMinX, polygon.minX());
        mMinY = std::min(mMinY, polygon.minY());
        mMaxX = std::max(mMaxX, polygon.maxX());
        mMaxY = std::max(mMaxY, polygon.maxY());
    }
    return static_cast<int>(mPolygons.size());
}

bool CollisionShape::containsPoint(float x, float y) const
{
    if (mPolygons.empty() || x < mMinX || x > mMaxX || y < mMinY || y > mMaxY) {
        return false;
    }
    for (const ConvexPolygon& polygon : mPolygons) {
        if (polygon.containsPoint(x, y)) {
            return true;
        }
    }
    return false;
}

#include "helper/convexpolygon.h"

#include <cmath>

void ConvexPolygon::addVertex(float x, float y)
{
    Edge edge;
    edge.x = x;
    edge.y = y;
    mEdges.push_back(edge);
}

void ConvexPolygon::computeEdges()
{
    mBox.clear();
    const std::size_t count = mEdges.size();
    for (std::size_t i = 0; i < count; ++i) {
        Edge& edge = mEdges[i];
        const Edge& next = mEdges[(i + 1) % count];
        mBox.include(edge.x, edge.y);
        const float dx = next.x - edge.x;
        const float dy = next.y - edge.y;
        const float len = std::sqrt(dx * dx + dy * dy);
        if (len == 0.0f) {
            // A repeated vertex has no direction: a zero normal and offset
            // make the edge accept every point, so it takes no part in the test.
            edge.nx = 0.0f;
            edge.ny = 0.0f;
            edge.c = 0.0f;
            continue;
        }
        edge.nx = dy / len;
        edge.ny = -dx / len;
        edge.c = -(edge.x * edge.nx + edge.y * edge.ny);
    }
}

bool ConvexPolygon::containsPoint(float x, float y) const
{
    if (!mBox.contains(x, y)) {
        return false;
    }
    for (const Edge& edge : mEdges) {
        if (edge.nx * x + edge.ny * y + edge.c > 0.0f) {
            return false;
        }
    }
    return true;
}

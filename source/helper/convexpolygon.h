#pragma once

#include "helper/boundingbox.h"

#include <vector>

// A convex polygon for point hits. Vertices run clockwise as seen on the
// screen (y downwards); each edge keeps its outward unit normal and line
// offset so that a point is tested with one dot product per edge.
class ConvexPolygon
{
public:
    struct Edge
    {
        float x = 0.0f;   // where the edge starts
        float y = 0.0f;
        float nx = 0.0f;  // outward unit normal
        float ny = 0.0f;
        float c = 0.0f;   // nx * px + ny * py + c is the signed distance
    };

    void addVertex(float x, float y);
    // Fills the normals and offsets and the bounding box from the vertices.
    void computeEdges();
    // Edges and borders count as inside.
    bool containsPoint(float x, float y) const;

    const std::vector<Edge>& edges() const { return mEdges; }
    const BoundingBox& box() const { return mBox; }
    float minX() const { return mBox.minX(); }
    float minY() const { return mBox.minY(); }
    float maxX() const { return mBox.maxX(); }
    float maxY() const { return mBox.maxY(); }

private:
    std::vector<Edge> mEdges;
    BoundingBox mBox;
};

#pragma once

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

    ConvexPolygon();

    void addVertex(float x, float y);
    // Fills the normals and offsets and the bounding box from the vertices.
    void computeEdges();
    // Edges and borders count as inside.
    bool containsPoint(float x, float y) const;

    const std::vector<Edge>& edges() const { return mEdges; }
    float minX() const { return mMinX; }
    float minY() const { return mMinY; }
    float maxX() const { return mMaxX; }
    float maxY() const { return mMaxY; }

private:
    void resetBox();

    std::vector<Edge> mEdges;
    float mMinX;
    float mMinY;
    float mMaxX;
    float mMaxY;
};

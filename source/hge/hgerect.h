// An axis-aligned rectangle for bounding boxes and hit tests.
#pragma once

class hgeRect {
public:
    float x1 = 0.0f, y1 = 0.0f, x2 = 0.0f, y2 = 0.0f;

    // A default rectangle is clean: the first Encapsulate starts it.
    hgeRect() = default;
    hgeRect(float left, float top, float right, float bottom)
        : x1(left), y1(top), x2(right), y2(bottom), mClean(false) {}

    void Clear() { mClean = true; }
    bool IsClean() const { return mClean; }
    void Set(float left, float top, float right, float bottom);
    void SetRadius(float x, float y, float r);
    void Encapsulate(float x, float y);

    // The right and bottom edges are outside.
    bool TestPoint(float x, float y) const;
    // Rectangles that only share an edge do not intersect.
    bool Intersect(const hgeRect* other) const;

private:
    bool mClean = true;
};

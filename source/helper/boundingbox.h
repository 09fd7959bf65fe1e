#pragma once

#include <algorithm>
#include <limits>

// An axis-aligned box that grows to take in points and other boxes. Empty
// (minimum above maximum, so that it holds no point) until the first one.
class BoundingBox
{
public:
    void clear() { *this = BoundingBox(); }

    void include(float x, float y)
    {
        mMinX = std::min(mMinX, x);
        mMinY = std::min(mMinY, y);
        mMaxX = std::max(mMaxX, x);
        mMaxY = std::max(mMaxY, y);
    }

    void include(const BoundingBox& other)
    {
        mMinX = std::min(mMinX, other.mMinX);
        mMinY = std::min(mMinY, other.mMinY);
        mMaxX = std::max(mMaxX, other.mMaxX);
        mMaxY = std::max(mMaxY, other.mMaxY);
    }

    // Borders count as inside.
    bool contains(float x, float y) const { return !(x < mMinX || x > mMaxX || y < mMinY || y > mMaxY); }

    float minX() const { return mMinX; }
    float minY() const { return mMinY; }
    float maxX() const { return mMaxX; }
    float maxY() const { return mMaxY; }

private:
    static constexpr float kLargest = std::numeric_limits<float>::max();

    float mMinX = kLargest;
    float mMinY = kLargest;
    float mMaxX = -kLargest;
    float mMaxY = -kLargest;
};

#pragma once

#include <cmath>
#include <cstddef>
#include <vector>

// A uniform grid of boxes over the play area for the shots' hit tests: each
// target is binned once per pass by the box that holds every point its own
// hit test can take, and a point is then offered only the targets of its
// cell, in the order they were added. Boxes and points outside the area
// clamp to the border cells; a target without a box (or with a huge or
// non-finite one) is offered every point, and a point that is not finite
// meets every target, so nothing meets fewer targets than a plain loop would.
class HitGrid
{
public:
    // The covered area's corner and size, and the cell's side, in pixels.
    HitGrid(float left, float top, float width, float height, float cellSize);

    // Forgets the targets; keeps the storage.
    void clear();
    // The next target, by the box of the points it may take (borders count
    // as inside). Targets are numbered in the order they are added, from 0.
    void add(float left, float top, float right, float bottom);
    // The next target, offered every point.
    void addEverywhere();
    // Sorts the targets into their cells; call after the last add.
    void build();

    std::size_t size() const { return mEntries.size(); }

    // Calls visit(n) for each target n whose box holds (x, y), in the order
    // the targets were added, until visit returns false.
    template <class Visit>
    void forCandidates(float x, float y, Visit&& visit) const
    {
        if (!std::isfinite(x) || !std::isfinite(y)) {
            for (std::size_t n = 0; n < mEntries.size(); ++n) {
                if (!visit(n))
                    return;
            }
            return;
        }
        const int cell = cellY(y) * mColumns + cellX(x);
        std::size_t inCell = mStarts[static_cast<std::size_t>(cell)];
        const std::size_t cellEnd = mStarts[static_cast<std::size_t>(cell) + 1];
        std::size_t everywhere = 0;
        while (true) {
            const std::size_t a = inCell < cellEnd ? mCells[inCell] : kNone;
            const std::size_t b = everywhere < mEverywhere.size() ? mEverywhere[everywhere] : kNone;
            if (a == kNone && b == kNone)
                return;
            if (a < b) {
                ++inCell;
                const Entry& entry = mEntries[a];
                if (x < entry.left || x > entry.right || y < entry.top || y > entry.bottom)
                    continue;
                if (!visit(a))
                    return;
            } else {
                ++everywhere;
                if (!visit(b))
                    return;
            }
        }
    }

private:
    static constexpr std::size_t kNone = static_cast<std::size_t>(-1);

    struct Entry
    {
        float left, top, right, bottom;
        int column0, row0, column1, row1;
    };

    // Clamped to the grid; monotonic in the coordinate, so a point inside a
    // box always lands in one of the box's cells.
    int cellX(float x) const { return clampCell((x - mLeft) * mInverseCell, mColumns); }
    int cellY(float y) const { return clampCell((y - mTop) * mInverseCell, mRows); }
    static int clampCell(float position, int count)
    {
        if (!(position >= 0.0f))
            return 0;
        if (position >= static_cast<float>(count))
            return count - 1;
        return static_cast<int>(position);
    }

    float mLeft;
    float mTop;
    float mInverseCell;
    int mColumns;
    int mRows;
    std::vector<Entry> mEntries;
    // Targets offered every point, in order.
    std::vector<std::size_t> mEverywhere;
    // The targets of cell c are mCells[mStarts[c] .. mStarts[c + 1]), in order.
    std::vector<std::size_t> mStarts;
    std::vector<std::size_t> mCells;
};

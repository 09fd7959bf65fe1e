#include "helper/hitgrid.h"

#include <algorithm>

namespace {

// A box over more cells than this is cheaper to offer to every point.
constexpr int kMostCells = 48;

}  // namespace

HitGrid::HitGrid(float left, float top, float width, float height, float cellSize)
    : mLeft(left),
      mTop(top),
      mInverseCell(1.0f / cellSize),
      mColumns(std::max(1, static_cast<int>(std::ceil(width / cellSize)))),
      mRows(std::max(1, static_cast<int>(std::ceil(height / cellSize))))
{
    mStarts.assign(static_cast<std::size_t>(mColumns * mRows) + 1, 0);
}

void HitGrid::clear()
{
    mEntries.clear();
    mEverywhere.clear();
    mCells.clear();
    std::fill(mStarts.begin(), mStarts.end(), 0);
}

void HitGrid::add(float left, float top, float right, float bottom)
{
    const bool finite = std::isfinite(left) && std::isfinite(top) && std::isfinite(right) && std::isfinite(bottom);
    if (!finite) {
        addEverywhere();
        return;
    }
    Entry entry{std::min(left, right), std::min(top, bottom), std::max(left, right), std::max(top, bottom), 0, 0, 0, 0};
    entry.column0 = cellX(entry.left);
    entry.column1 = cellX(entry.right);
    entry.row0 = cellY(entry.top);
    entry.row1 = cellY(entry.bottom);
    if ((entry.column1 - entry.column0 + 1) * (entry.row1 - entry.row0 + 1) > kMostCells) {
        addEverywhere();
        return;
    }
    mEntries.push_back(entry);
}

void HitGrid::addEverywhere()
{
    mEverywhere.push_back(mEntries.size());
    // No cells: column0 > column1.
    mEntries.push_back(Entry{0.0f, 0.0f, 0.0f, 0.0f, 1, 0, 0, 0});
}

void HitGrid::build()
{
    // Counting sort into the cells: each cell's list keeps the order of
    // addition.
    for (const Entry& entry : mEntries) {
        for (int row = entry.row0; row <= entry.row1; ++row) {
            for (int column = entry.column0; column <= entry.column1; ++column)
                ++mStarts[static_cast<std::size_t>(row * mColumns + column) + 1];
        }
    }
    for (std::size_t c = 1; c < mStarts.size(); ++c)
        mStarts[c] += mStarts[c - 1];
    mCells.resize(mStarts.back());
    // Fill positions run from each cell's start; the starts are restored
    // by the shift below.
    for (std::size_t n = 0; n < mEntries.size(); ++n) {
        const Entry& entry = mEntries[n];
        for (int row = entry.row0; row <= entry.row1; ++row) {
            for (int column = entry.column0; column <= entry.column1; ++column)
                mCells[mStarts[static_cast<std::size_t>(row * mColumns + column)]++] = n;
        }
    }
    for (std::size_t c = mStarts.size() - 1; c > 0; --c)
        mStarts[c] = mStarts[c - 1];
    mStarts[0] = 0;
}

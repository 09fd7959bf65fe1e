#pragma once

#include <utility>
#include <vector>

class HGE;

// The x ranges in which a falling backdrop object may come back in, read
// from a "limitX" list as consecutive pairs (a, b); an unpaired last value is
// dropped. Empty means the whole width.
class AllowedRanges
{
public:
    void assign(const std::vector<int>& values);
    bool empty() const { return mRanges.empty(); }
    std::size_t size() const { return mRanges.size(); }
    // random(a, b) of a randomly chosen range; call only when not empty.
    float pick(HGE* hge) const;

private:
    std::vector<std::pair<int, int>> mRanges;
};

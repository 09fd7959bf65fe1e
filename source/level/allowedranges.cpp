/*
 * Turns a flat value list into pairs, then draws a random position from one.
 */
#include "level/allowedranges.h"

#include <hge.h>

void AllowedRanges::assign(const std::vector<int>& values)
{
    mRanges.clear();
    for (std::size_t i = 0; i + 1 < values.size(); i += 2)
        mRanges.emplace_back(values[i], values[i + 1]);
}

float AllowedRanges::pick(HGE* hge) const
{
    // Random_Int includes both ends, hence size minus one.
    const auto& range = mRanges[static_cast<std::size_t>(hge->Random_Int(0, static_cast<int>(mRanges.size()) - 1))];
    return hge->Random_Float(static_cast<float>(range.first), static_cast<float>(range.second));
}

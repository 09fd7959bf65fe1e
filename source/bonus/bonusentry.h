#pragma once

#include <string>

// What to drop: the bonus kind (also its animation key), the amount it gives
// and, for a bonus waiting for the sky to empty, the number of live enemies
// below which it may drop.
struct BonusEntry
{
    std::string mName;
    int mValue = 0;
    int mThreshold = 0;
};

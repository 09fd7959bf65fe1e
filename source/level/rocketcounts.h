#pragma once

// The quantities of a launcher's first four rocket types, as the mission's
// start and its checkpoints keep them; -1 stands for a type it lacks.

#include "weapondescription.h"

#include <cstddef>

namespace RocketCounts {

constexpr std::size_t kTypes = 4;

inline void record(const MissileList* rockets, int (&counts)[kTypes])
{
    for (std::size_t i = 0; i < kTypes; ++i)
        counts[i] = rockets && i < rockets->size() ? (*rockets)[i]->mQuantity : -1;
}

// Each type gets its kept quantity back; a -1 leaves it as it is.
inline void restore(MissileList* rockets, const int (&counts)[kTypes])
{
    for (std::size_t i = 0; i < kTypes; ++i) {
        if (rockets && i < rockets->size() && counts[i] >= 0)
            (*rockets)[i]->mQuantity = counts[i];
    }
}

}  // namespace RocketCounts

#pragma once

#include <hge.h>

namespace RandomHalf {

// A whole-pixel x on the other half of the screen from x1, for the second
// of two way points: [674, 1024 - margin] when x1 lies left of 512,
// otherwise [margin, 350].
inline int oppositeX(HGE* hge, int x1, float margin)
{
    if (x1 < 512)
        return hge->Random_Int(674, static_cast<int>(1024.0f - margin));
    return hge->Random_Int(static_cast<int>(margin), 350);
}

}  // namespace RandomHalf

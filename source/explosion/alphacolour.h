#pragma once

// The alpha of a fading piece as the top byte of an otherwise white colour.
#include <hge.h>

#include <algorithm>

namespace Debris {

inline DWORD whiteWithAlpha(float alpha)
{
    // Clamped as a float: a huge alpha read from data must not overflow the
    // conversion (NaN counts as transparent).
    const int a = alpha > 0.0f ? static_cast<int>(std::min(alpha, 255.0f)) : 0;
    return (static_cast<DWORD>(a) << 24) | 0xFFFFFFu;
}

}  // namespace Debris

#pragma once

// The alpha of a fading piece as the top byte of an otherwise white colour.
#include <hge.h>

#include <algorithm>

namespace Debris {

inline DWORD whiteWithAlpha(float alpha)
{
    const int a = std::clamp(static_cast<int>(alpha), 0, 255);
    return (static_cast<DWORD>(a) << 24) | 0xFFFFFFu;
}

}  // namespace Debris

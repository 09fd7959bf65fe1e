/*
 * Rounds a channel before clamping it: 0.5 becomes 127.5, then 128.
 */
#include "hge/hgecolor.h"

#include <cmath>

DWORD hgeColorByte(float channel)
{
    const long value = std::lrint(channel * 255.0f);
    if (!(value > 0)) return 0;
    return value > 255 ? 255 : DWORD(value);
}

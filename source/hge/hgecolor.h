// A colour as four floats, 0..1 per channel, for colours that change
// smoothly over time (particles).
#pragma once

#include <hge.h>

class hgeColorRGB {
public:
    float r = 0.0f, g = 0.0f, b = 0.0f, a = 0.0f;

    hgeColorRGB() = default;
    hgeColorRGB(float red, float green, float blue, float alpha) : r(red), g(green), b(blue), a(alpha) {}

    hgeColorRGB operator+(const hgeColorRGB& c) const { return {r + c.r, g + c.g, b + c.b, a + c.a}; }
    hgeColorRGB operator-(const hgeColorRGB& c) const { return {r - c.r, g - c.g, b - c.b, a - c.a}; }
    hgeColorRGB operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
    hgeColorRGB operator/(float s) const { return {r / s, g / s, b / s, a / s}; }
    hgeColorRGB& operator+=(const hgeColorRGB& c) { r += c.r; g += c.g; b += c.b; a += c.a; return *this; }
    hgeColorRGB& operator-=(const hgeColorRGB& c) { r -= c.r; g -= c.g; b -= c.b; a -= c.a; return *this; }
    hgeColorRGB& operator*=(float s) { r *= s; g *= s; b *= s; a *= s; return *this; }
    bool operator==(const hgeColorRGB& c) const { return r == c.r && g == c.g && b == c.b && a == c.a; }
    bool operator!=(const hgeColorRGB& c) const { return !(*this == c); }
};

// One channel of 0..1 as a byte, rounded to the nearest step (halves to
// even, as lrint does). Values outside 0..1 are clamped so that they cannot
// spill into the neighbouring channels. Inline and without a library call:
// particles convert three or four channels each, every frame.
inline DWORD hgeColorByte(float channel)
{
    const float value = channel * 255.0f;
    // Not a number falls here too.
    if (!(value > 0.5f)) return 0;
    if (value >= 255.0f) return 255;
    // Adding and taking away 1.5 * 2^23 rounds to a whole number in the
    // current (nearest-even) rounding mode.
    constexpr float kRound = 12582912.0f;
    const float rounded = value + kRound;
    return DWORD(rounded - kRound);
}

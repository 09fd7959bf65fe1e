// A colour as four floats, 0..1 per channel, for colours that change
// smoothly over time (particles).
#pragma once

#include <hge.h>

#include <cmath>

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

// One channel of 0..1 as a byte, rounded to the nearest step. Values outside
// 0..1 are clamped so that they cannot spill into the neighbouring channels.
// Inline: particles convert three or four channels each, every frame.
inline DWORD hgeColorByte(float channel)
{
    const long value = std::lrint(channel * 255.0f);
    if (!(value > 0)) return 0;
    return value > 255 ? 255 : DWORD(value);
}

/*
 * Vector maths for angles, turning and normalising, where lengths rest on an approximate inverse
 * square root.
 */
#include "hge/hgevector.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

float InvSqrt(float value)
{
    const float half = 0.4999f * value;
    int32_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    bits = 0x5F3759DF - (bits >> 1);
    float y;
    std::memcpy(&y, &bits, sizeof y);
    // One Newton step refines the guess made from the bits. Zero gives a large finite number, so
    // Normalize leaves a zero vector at zero.
    return y * (1.5f - half * y * y);
}

float hgeVector::Angle(const hgeVector* other) const
{
    // Alone, the vector is measured from the x axis.
    if (!other) return std::atan2(y, x);
    hgeVector a = *this;
    hgeVector b = *other;
    a.Normalize();
    b.Normalize();
    // The approximate normalisation can push the dot product of parallel
    // vectors just past 1, where acos has no answer.
    return std::acos(std::clamp(a.Dot(&b), -1.0f, 1.0f));
}

hgeVector* hgeVector::Normalize()
{
    const float inverse = InvSqrt(Dot(this));
    x *= inverse;
    y *= inverse;
    return this;
}

hgeVector* hgeVector::Rotate(float radians)
{
    const float c = std::cos(radians);
    const float s = std::sin(radians);
    // Both results need the old x and y.
    const float rx = x * c - y * s;
    const float ry = x * s + y * c;
    x = rx;
    y = ry;
    return this;
}

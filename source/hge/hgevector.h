// A 2D vector with the fast inverse square root the particle system uses.
#pragma once

#include <cmath>

// Approximates 1 / sqrt(value) within about 0.2 %.
float InvSqrt(float value);

class hgeVector {
public:
    float x = 0.0f, y = 0.0f;

    hgeVector() = default;
    hgeVector(float vx, float vy) : x(vx), y(vy) {}

    hgeVector operator-() const { return {-x, -y}; }
    hgeVector operator-(const hgeVector& v) const { return {x - v.x, y - v.y}; }
    hgeVector operator+(const hgeVector& v) const { return {x + v.x, y + v.y}; }
    hgeVector& operator-=(const hgeVector& v) { x -= v.x; y -= v.y; return *this; }
    hgeVector& operator+=(const hgeVector& v) { x += v.x; y += v.y; return *this; }
    bool operator==(const hgeVector& v) const { return x == v.x && y == v.y; }
    bool operator!=(const hgeVector& v) const { return !(*this == v); }
    hgeVector operator*(float s) const { return {x * s, y * s}; }
    hgeVector operator/(float s) const { return {x / s, y / s}; }
    hgeVector& operator*=(float s) { x *= s; y *= s; return *this; }
    hgeVector& operator/=(float s) { x /= s; y /= s; return *this; }

    float Dot(const hgeVector* v) const { return x * v->x + y * v->y; }
    float Length() const { return std::sqrt(Dot(this)); }
    // Without another vector the direction of this one (atan2); with one the
    // angle between the two, 0..pi.
    float Angle(const hgeVector* other = nullptr) const;
    hgeVector* Normalize();
    hgeVector* Rotate(float radians);
};

inline hgeVector operator*(float s, const hgeVector& v) { return v * s; }

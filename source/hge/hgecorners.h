#pragma once

#include <cmath>

// The corners of a rectangle given about its hot spot (left and top are
// usually negative), turned by `rot` radians about the hot spot and placed
// at (x, y), handed to put(index, x, y): top left, top right, bottom right,
// bottom left, as sprites, particles and explosion shards draw them. No
// sine or cosine when the rectangle is not turned. The corners go straight
// to their destination: this runs for every particle and shard drawn.
template <class Put>
inline void hgeTurnCorners(float x, float y, float rot, float left, float top, float right, float bottom, Put&& put)
{
    if (rot != 0.0f) {
        const float c = std::cos(rot);
        const float s = std::sin(rot);
        put(0, left * c - top * s + x, left * s + top * c + y);
        put(1, right * c - top * s + x, right * s + top * c + y);
        put(2, right * c - bottom * s + x, right * s + bottom * c + y);
        put(3, left * c - bottom * s + x, left * s + bottom * c + y);
    } else {
        put(0, left + x, top + y);
        put(1, right + x, top + y);
        put(2, right + x, bottom + y);
        put(3, left + x, bottom + y);
    }
}

#pragma once

#include <cmath>

// The corners of a rectangle given about its hot spot (left and top are
// usually negative), turned by `rot` radians about the hot spot and placed
// at (x, y): top left, top right, bottom right, bottom left, as sprites,
// particles and explosion shards draw them. No sine or cosine when the
// rectangle is not turned.
struct hgeCorners {
    float x[4];
    float y[4];
};

inline hgeCorners hgeTurnedCorners(float x, float y, float rot, float left, float top, float right, float bottom)
{
    hgeCorners k;
    if (rot != 0.0f) {
        const float c = std::cos(rot);
        const float s = std::sin(rot);
        k.x[0] = left * c - top * s + x;
        k.y[0] = left * s + top * c + y;
        k.x[1] = right * c - top * s + x;
        k.y[1] = right * s + top * c + y;
        k.x[2] = right * c - bottom * s + x;
        k.y[2] = right * s + bottom * c + y;
        k.x[3] = left * c - bottom * s + x;
        k.y[3] = left * s + bottom * c + y;
    } else {
        k.x[0] = left + x;
        k.y[0] = top + y;
        k.x[1] = right + x;
        k.y[1] = top + y;
        k.x[2] = right + x;
        k.y[2] = bottom + y;
        k.x[3] = left + x;
        k.y[3] = bottom + y;
    }
    return k;
}

#pragma once

// One point of a curve, a formation shape or a generated path. Lists of them
// are held by value. The third word is kept (always 0) so the record keeps the
// layout the curve files and tools were made with.
struct PathPoint
{
    float x = 0.0f;
    float y = 0.0f;
    int reserved = 0;
};

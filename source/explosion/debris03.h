#pragma once

#include "explosion/debris02.h"

// A strip: a 12 x 3 piece of the texture that flies along a given heading
// and stays aligned with its flight while it fades like a shard.
class Debris03 : public Debris02
{
public:
    Debris03(HTEXTURE texture, float x, float y, float distanceMin, float distanceMax, float speed,
             float angle);

    void quad(hgeVertex* corners, TextureSize size) const { quadTurnedBy(corners, mAngleRad, size); }

    // Its heading in degrees, and in radians.
    float mAngle = 0.0f;
    float mAngleRad = 0.0f;
};

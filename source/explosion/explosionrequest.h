#pragma once

#include "helper/dataorigin.h"

#include <hge.h>

#include <string>
#include <vector>

// One point of an explosion request. A placement below -1 makes (x, y) a
// screen position; any other placement makes it an offset from the
// request's position.
struct ExplosionPoint
{
    float x = 0.0f;
    float y = 0.0f;
    float placement = 0.0f;
};

using ExplosionPointList = std::vector<ExplosionPoint>;

// What the explosion creator builds from: one explosion of the named kind
// per point, shards cut from the texture.
struct ExplosionRequest
{
    // (0, 0) when the points are absolute or already include the position.
    float x = 0.0f;
    float y = 0.0f;
    // The key in explosion-list.xml and the name of the sound played.
    std::string name;
    // The image shards and strips are cut from; 0 makes none.
    HTEXTURE texture = 0;
    ExplosionPointList points;
    // The data file that named the explosion (what an unknown name's fatal
    // line points at); none leaves the scope of the caller.
    DataNumber::Origin origin;
};

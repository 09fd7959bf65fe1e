#pragma once

#include "helper/pathpoint.h"

#include <span>

class EntityRenderable;

// The looks an installation adds to its entity list at "init": pictures
// and particle smokes placed relative to the installation (the entities'
// draw offsets follow it), and blinking bulbs.
namespace PlatformDecor {

enum class Kind { Sprite, Particles };

struct Row
{
    Kind kind;
    const char* resource;
    float x;
    float y;
};

// Own copies of the named resources (each must exist).
void add(EntityRenderable& entities, std::span<const Row> rows);
// A "bulb" at each point, blinking for ever at a pace drawn per bulb.
void addBulbs(EntityRenderable& entities, std::span<const PathPoint> points);

}  // namespace PlatformDecor

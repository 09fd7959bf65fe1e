#pragma once

#include "helper/pathpoint.h"

#include <span>

class Entity;
class EntityRenderable;

// The looks an installation adds to its entity list at "init": pictures
// and particle smokes placed relative to the installation (the entities'
// draw offsets follow it), and blinking bulbs.
namespace PlatformDecor {

enum class Kind { Sprite, Particles, Animation };

struct Row
{
    Kind kind;
    const char* resource;
    float x;
    float y;
    // The entity's name, for scripts and follow steps that look for it.
    const char* name = "";
    // Emitted particles move with the emitter.
    bool particlesFollow = true;
};

// One entity with an own copy of the named resource (must exist): a
// sprite sized by its texture, a playing animation, or particles fired at
// once.
Entity* make(const Row& row);
// One entity per row, into the list.
void add(EntityRenderable& entities, std::span<const Row> rows);
// A "bulb" at each point, blinking for ever at a pace drawn per bulb.
void addBulbs(EntityRenderable& entities, std::span<const PathPoint> points);

}  // namespace PlatformDecor

#pragma once

#include <memory>
#include <string_view>

class Entity;

namespace ParticleTrail {

// An entity with its own copy of the named particle system (which must
// exist) at (x, y). Particles already out stay where they were emitted, so
// a moving emitter leaves a trail; fire starts the emitter at once.
std::unique_ptr<Entity> make(std::string_view name, float x, float y, bool fire);

}  // namespace ParticleTrail

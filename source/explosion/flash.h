#pragma once

#include "explosion/abstractdebris.h"
#include "hge/hgeparticle.h"

#include <string>

// A muzzle flash that follows the player ship: its position is an offset
// from the ship, and its particles move along with it.
class Flash : public AbstractDebris
{
public:
    Flash(const std::string& particleName, float offsetX, float offsetY);

    void update(float dt);
    void render();
    void process() {}
    bool isFinished() const;

    const hgeParticleSystem* getParticles() const { return &mParticles; }

protected:
    // Advances the particles and moves them, with the emitter, to the
    // point followed plus the offset.
    void follow(float x, float y, float dt);

    // Its own copy, held by value: an explosion's pieces sit in one array.
    hgeParticleSystem mParticles;
};

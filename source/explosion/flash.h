#pragma once

#include "explosion/abstractdebris.h"

#include <memory>
#include <string>

class hgeParticleSystem;

// A muzzle flash that follows the player ship: its position is an offset
// from the ship, and its particles move along with it.
class Flash : public AbstractDebris
{
public:
    Flash(const std::string& particleName, float offsetX, float offsetY);
    Flash(Flash&&) noexcept;
    Flash& operator=(Flash&&) noexcept;
    ~Flash();

    void update(float dt);
    void render();
    void process() {}
    bool isFinished() const;

    hgeParticleSystem* getParticles() const { return mParticles.get(); }

protected:
    // Advances the particles and moves them, with the emitter, to the
    // point followed plus the offset.
    void follow(float x, float y, float dt);

    std::unique_ptr<hgeParticleSystem> mParticles;
};

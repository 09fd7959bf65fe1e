#pragma once

#include <array>
#include <memory>
#include <string>

class AbstractEntity;
class hgeParticleSystem;

// The one or two engine flames of the linear, horizontal and gnat enemies,
// read from an engine file. Each flame is an own copy of the file's particle
// system, placed by an offset from the ship's drawn corner.
class EngineFlames
{
public:
    EngineFlames();
    ~EngineFlames();
    EngineFlames(const EngineFlames&) = delete;
    EngineFlames& operator=(const EngineFlames&) = delete;

    // Replaces the flames by those of the engine file and lights them at the
    // owner's position plus their offsets.
    void load(const std::string& name, const AbstractEntity& owner);
    // Moves each flame, leaving its live particles behind, to
    // (x - height / 2 + offset x, y - width / 2 + offset y): the ship is drawn
    // turned by 90 degrees. Then advances it by dt.
    void follow(const AbstractEntity& owner, float dt);
    // Ends the emission; live particles fade out.
    void stop();
    // Deletes both flames at once.
    void clear();
    void render();

    // The flame (0 or 1), or null when there is none.
    hgeParticleSystem* particles(int index) const { return mFlames[index].particles.get(); }
    float offsetX(int index) const { return mFlames[index].offsetX; }
    float offsetY(int index) const { return mFlames[index].offsetY; }

private:
    struct Flame
    {
        float offsetX = 0.0f;
        float offsetY = 0.0f;
        std::unique_ptr<hgeParticleSystem> particles;
    };
    std::array<Flame, 2> mFlames;
};

#pragma once

#include <cstddef>
#include <memory>
#include <string_view>

class hgeParticleSystem;

// A particle system of a shot: a hit burst, a trail or a glowing body. The
// registered template is looked up when the shot is made (a missing name is
// the resource manager's fatal error then), but the shot's own copy, with its
// 500-particle array, is only made when the system is first fired: most
// bullets leave the screen without ever showing their burst. Until then the
// system reads as stopped (age -2) with no live particle.
class ShotParticles
{
public:
    ShotParticles();
    ~ShotParticles();
    ShotParticles(const ShotParticles&) = delete;
    ShotParticles& operator=(const ShotParticles&) = delete;

    // Takes the template of that name (fatal when missing); a copy made
    // earlier is dropped.
    void reset(std::string_view name);

    void fireAt(float x, float y);
    void update(float dt);
    void render();
    // Stops emitting; live particles stay.
    void stop();
    void moveTo(float x, float y, bool moveParticles);

    // The age below which a stopped system of a shot counts as finished.
    static constexpr float kStopped = -1.5f;

    bool exists() const { return mTemplate != nullptr; }
    bool isFired() const { return mSystem != nullptr; }
    float getAge() const;
    int getParticlesAlive() const;
    // Age at or below the limit and no live particle.
    bool isDoneAtOrBelow(float age) const { return getAge() <= age && getParticlesAlive() == 0; }
    // Age strictly below the limit and no live particle.
    bool isDoneBelow(float age) const { return isSpent(getAge(), getParticlesAlive(), age); }
    // The one rule of every shot's particles, fired as a copy or not: stopped
    // (age below the limit) with no live particle.
    static bool isSpent(float age, int alive, float ageBelow) { return age < ageBelow && alive == 0; }

    // The heap bytes this system holds now (its copy, once fired).
    std::size_t heapBytes() const;
    hgeParticleSystem* system() const { return mSystem.get(); }

private:
    // Registered in the resource manager; never changed through here.
    const hgeParticleSystem* mTemplate = nullptr;
    std::unique_ptr<hgeParticleSystem> mSystem;
};

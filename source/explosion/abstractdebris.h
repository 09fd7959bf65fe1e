#pragma once

#include "explosion/debrisflight.h"

#include <hge.h>

#include <string_view>

// What the larger pieces of an explosion have besides a flight: a particle
// emitter, a smoke puff, a shock-wave ring, a blast or a muzzle flash (the
// ones that do not fly keep speed 0). Shards and strips are only flights:
// there are dozens of them in an explosion. The pieces are plain values:
// the explosion keeps each kind in an array of its own and updates,
// processes and draws them in loops, without a virtual call or an
// allocation per piece. The name is "blast01", "debris01", "flash" or
// empty.
class AbstractDebris : public DebrisFlight
{
public:
    AbstractDebris() = default;
    // Placed at (x, y), which is also its start point.
    AbstractDebris(float x, float y, float speed) : DebrisFlight(x, y, speed) {}

    // Heading in degrees, and in radians.
    float mAngle = 0.0f;
    float mAngleRad = 0.0f;
    float mScale = 1.0f;
    std::string_view mName;
    // Seconds since creation (kept by the pieces that need it).
    float mElapsed = 0.0f;

protected:
    // The flight, with its heading kept in degrees and radians.
    void setFlight(float degrees, float speed);
};

class hgeParticleSystem;
class hgeSprite;

namespace Debris {

// The shared sprite of that name, for a piece to copy into its own; a
// missing one is fatal, as for any copy of a missing sprite.
const hgeSprite& sharedSprite(std::string_view name);
// The resource manager's particle system of that name, to copy from (the
// resource manager's fatal line when it is missing).
const hgeParticleSystem& sharedParticles(std::string_view name);

// The engine for the random draws and texture sizes of a piece being made:
// a reference held for as long as the piece's constructor runs.
class Engine
{
public:
    Engine() : mHge(hgeCreate(HGE_VERSION)) {}
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    ~Engine() { mHge->Release(); }
    HGE* operator->() const { return mHge; }

private:
    HGE* mHge;
};

}  // namespace Debris

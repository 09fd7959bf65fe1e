#pragma once

#include <hge.h>

#include <string_view>

// What every piece of an explosion has: a shard, a strip, a particle
// emitter, a smoke puff, a shock-wave ring, a blast or a muzzle flash. The
// pieces are plain values: the explosion keeps each kind in an array of its
// own and updates, processes and draws them in loops, without a virtual
// call or an allocation per piece. The name is "blast01", "debris01",
// "flash" or empty.
class AbstractDebris
{
public:
    AbstractDebris() = default;
    // Placed at (x, y), which is also its start point.
    AbstractDebris(float x, float y, float speed);

    float mX = 0.0f;
    float mY = 0.0f;
    // Heading in degrees, and in radians for the pieces that need it.
    float mAngle = 0.0f;
    float mAngleRad = 0.0f;
    // Pixels per second along the heading.
    float mSpeed = 0.0f;
    float mScale = 1.0f;
    std::string_view mName;
    // Seconds since creation (kept by the pieces that need it).
    float mElapsed = 0.0f;
    // How far a flying piece goes before it stops or fades.
    float mLimit = 0.0f;
    // Straight-line distance from the start point.
    float mTravelled = 0.0f;
    float mStartX = 0.0f;
    float mStartY = 0.0f;

protected:
    // The heading of a flying piece in degrees; its direction is kept with
    // it, since the piece moves along it every frame.
    void setHeading(float degrees);
    // Heading and speed of a flying piece; a negative speed flies the other
    // way at the positive speed (the fade rules count on a positive one).
    void setFlight(float degrees, float speed);
    // Moves along the heading at speed v and measures the distance from the
    // start point.
    void flightStep(float v, float dt);
    // A flying piece that cannot move would never reach its limit: it
    // counts as arrived, so that its explosion ends.
    bool cannotMove(float v) const { return v == 0.0f; }

private:
    float mCos = 1.0f;
    float mSin = 0.0f;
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

#pragma once

#include "enemy/behaviour/waypoint.h"

#include <memory>
#include <vector>

class hgeParticleSystem;

// Drags a captured enemy into a black hole: homes on the hole at 300 px/s,
// shrinks the owner by 1.2 per second within 256 px, bursts into
// "black-hole-explosion" once the scale is below 0.07 and marks the owner for
// removal when the burst has died out. Never finishes by itself.
class WayBlackHole : public WayPoint
{
public:
    // The hole is the first record's point (the owner's own position when
    // there is none). Sets the owner's speed and clears its waiting and
    // may-shoot flags.
    WayBlackHole(AbstractEnemy* owner, bool cycle, std::vector<WayPointRecord> records);
    ~WayBlackHole() override;

    void update(float dt) override;
    void render() override;
    void apply() override;
    bool isFinished() override { return false; }
    void start() override {}

    float getTargetX() const { return mTargetX; }
    float getTargetY() const { return mTargetY; }
    bool hasBurst() const { return mParticles != nullptr; }

private:
    float mHeading = 0.0f;
    std::unique_ptr<hgeParticleSystem> mParticles;
};

#pragma once

#include "entity/abstractentity.h"

// One self-running piece of an explosion: a shard, a strip, a particle
// emitter, a smoke puff, a shock-wave ring, a blast or a muzzle flash. The
// explosion that holds it updates, processes and draws it and drops it once
// it is finished. The entity's name is "blast01", "debris01", "flash" or
// empty.
class AbstractDebris : public AbstractEntity
{
public:
    AbstractDebris() = default;
    // Placed at (x, y), which is also its start point.
    AbstractDebris(float x, float y, float speed);

    virtual bool isFinished() = 0;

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

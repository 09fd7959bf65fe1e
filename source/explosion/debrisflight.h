#pragma once

// How a flying piece of an explosion moves: shards, strips and particle
// emitters fly straight from where they were made, along a fixed heading at
// a speed that may drop to 0, until they have covered their distance limit.
// Kept to what that needs: an explosion steps dozens of shards a frame, and
// their memory is most of what that costs.
class DebrisFlight
{
public:
    DebrisFlight() = default;
    // Placed at (x, y), which is also its start point.
    DebrisFlight(float x, float y, float speed) : mX(x), mY(y), mSpeed(speed) {}

    float mX = 0.0f;
    float mY = 0.0f;
    // Pixels per second along the heading.
    float mSpeed = 0.0f;
    // How far the piece goes before it stops or fades.
    float mLimit = 0.0f;
    // Distance from the start point. The flight is straight and its speed
    // never below 0, so the distance covered is that distance: no start
    // point to keep.
    float mTravelled = 0.0f;

    // The heading a flight given (degrees, speed) takes: a negative speed
    // flies the other way.
    static float heading(float degrees, float speed);

protected:
    // Heading and speed of the flight; a negative speed flies the other way
    // at the positive speed (the fade rules count on a positive one).
    void setFlight(float degrees, float speed);
    // Moves along the heading at speed v.
    void flightStep(float v, float dt)
    {
        mX += mCos * v * dt;
        mY += mSin * v * dt;
        mTravelled += v * dt;
    }
    // A flying piece that cannot move would never reach its limit: it
    // counts as arrived, so that its explosion ends.
    bool cannotMove(float v) const { return v == 0.0f; }

private:
    // The heading's direction, kept: the piece moves along it every frame.
    float mCos = 1.0f;
    float mSin = 0.0f;
};

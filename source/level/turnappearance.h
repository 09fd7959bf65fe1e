#pragma once

#include "level/shiplimits.h"
#include "modifier/appearance.h"

class HGE;
class hgeAnimation;
class hgeParticleSystem;

// One banking move of the player ship: the ship's tilt animation played in,
// held while the ship keeps moving that way (and a moment after), then
// played back to level flight. While it is the front of the ship's turn
// queue it draws the ship picture itself and shifts the engine flames.
class TurnAppearance : public Appearance
{
public:
    // Which coordinate the turn watches and which way counts as moving on.
    enum class Axis { X, Y };

    ~TurnAppearance() override;

    void update(float dt) override;
    void render() override;
    void apply() override;
    bool isFinished() override { return mFinished; }
    // The turn becomes the front of the queue: it stands at the raw pointer.
    void start() override;

    virtual int getLeftEngineShiftX() const { return 0; }
    virtual int getRightEngineShiftX() const { return 0; }
    virtual int getLeftEngineShiftY() const { return 0; }
    virtual int getRightEngineShiftY() const { return 0; }
    virtual int getState() const { return 0; }

    enum State { kCreated = 0, kTiltingIn = 1, kHolding = 2, kReturning = 3, kDone = 4 };

    float getX() const { return mX; }
    float getY() const { return mY; }
    float getHoldClock() const { return mHoldClock; }
    int getStateValue() const { return mState; }

protected:
    // continuing: the full turn that replaces a small one starts at frame 2.
    TurnAppearance(hgeAnimation* animation, bool continuing, Axis axis, int startState);

    // True when the last apply's delta means the ship moves on in the turn's
    // direction.
    virtual bool movesOn(float delta) const = 0;
    // Right turns stand their thruster on the right of the ship... and so on:
    // the point the side thruster follows, or nothing for turns without one.
    virtual void followPoint(float& x, float& y) const {}
    // Front turns never report the held tilt as a state of its own.
    virtual bool holdsState() const { return true; }
    int frameShift(float factor) const;

    void readPointer(bool clampAll);

    HGE* mHge;
    hgeAnimation* mAnimation;
    bool mFinished = false;
    int mLastFrame;
    float mHoldClock = 0.0f;
    float mX = 0.0f;
    float mY = 0.0f;
    float mPrevious = 0.0f;
    float mDelta = 0.0f;
    int mState;
    // Shared with the resource manager; null for front and back turns.
    hgeParticleSystem* mThruster = nullptr;
    ShipLimits mLimits;
    Axis mAxis;
};

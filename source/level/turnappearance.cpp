/*
 * Runs one tilt of the ship as a state machine fed by the animation's frame and the pointer's
 * movement. In each pass update advances the clock and the animation, apply reads the pointer and
 * settles the state, and render draws at the position apply left. Subclasses decide through
 * movesOn which movement keeps the tilt held.
 */
#include "level/turnappearance.h"

#include "hge/hgeanim.h"
#include "hge/hgeparticle.h"

#include <hge.h>

namespace {

// How long the tilt stays after the ship stopped moving that way.
constexpr float kHoldTime = 0.11f;

}  // namespace

TurnAppearance::TurnAppearance(hgeAnimation* animation, bool continuing, Axis axis, int startState)
    : mHge(hgeCreate(HGE_VERSION)),
      mAnimation(animation),
      mLastFrame(animation->GetFrames() - 1),
      mState(startState),
      mAxis(axis)
{
    mAnimation->Play();
    if (continuing)
        mAnimation->SetFrame(2);
    // Gives the first apply a real position to compare with; from 0 it would see a huge jump.
    readPointer(true);
    mPrevious = mAxis == Axis::X ? mX : mY;
}

TurnAppearance::~TurnAppearance()
{
    // Balances the hgeCreate of the constructor, which adds a reference to the shared engine.
    mHge->Release();
}

void TurnAppearance::readPointer(bool clampAll)
{
    mHge->Input_GetMousePos(&mX, &mY);
    if (clampAll)
        mLimits.clamp(mX, mY);
    else
        mLimits.clampRight(mX);
}

int TurnAppearance::frameShift(float factor) const
{
    return static_cast<int>(factor * static_cast<float>(mAnimation->GetFrame()));
}

void TurnAppearance::update(float dt)
{
    mHoldClock += dt;
    mAnimation->Update(dt);
    if (mThruster)
        mThruster->Update(dt);
}

void TurnAppearance::apply()
{
    readPointer(true);

    const int frame = mAnimation->GetFrame();
    const bool playing = mAnimation->IsPlaying();
    if (frame >= 0 && playing && mState == kCreated)
        mState = kTiltingIn;
    if (frame == mLastFrame && !playing && holdsState())
        mState = kHolding;
    if (frame == mLastFrame && playing && (mState == kTiltingIn || mState == kHolding))
        mState = kReturning;
    if (frame == 0 && !playing && mState == kTiltingIn)
        mFinished = true;

    const float current = mAxis == Axis::X ? mX : mY;
    // Previous minus current, so movement to the right or down is negative: from 300 to 310 gives
    // -10.
    mDelta = mPrevious - current;
    mPrevious = current;
    const bool movingOn = movesOn(mDelta);
    if (movingOn)
        mHoldClock = 0.0f;

    if (mAnimation->GetFrame() == mLastFrame) {
        // Movement resets the clock, so short pauses don't end the tilt. At 0.02 s per pass the
        // sixth still pass reaches 0.12 and lets it go.
        if (movingOn || mHoldClock < kHoldTime) {
            mAnimation->Stop();
        } else if (!mAnimation->IsPlaying()) {
            // Runs back from the last frame: the ship put it in ping-pong.
            mAnimation->Resume();
            if (mThruster)
                mThruster->Stop(false);
            mState = kReturning;
        }
    }

    // Frame 0 ends the turn only on the way back, since a new turn may also start there.
    if (mState == kReturning && mAnimation->GetFrame() == 0) {
        mAnimation->Stop();
        mState = kDone;
        mFinished = true;
    }

    if (mThruster) {
        float x = 0.0f;
        float y = 0.0f;
        followPoint(x, y);
        mThruster->MoveTo(x, y, true);
    }
}

void TurnAppearance::render()
{
    if (mThruster && (mState == kTiltingIn || mState == kHolding))
        mThruster->Render();
    mAnimation->Render(mX, mY);
}

void TurnAppearance::start()
{
    mHge->Input_GetMousePos(&mX, &mY);
}

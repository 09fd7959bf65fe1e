// The frame clock: the time each frame is given (fixed, or measured and
// capped to the frame rate), the time since start-up and the frame rate.
#pragma once

#include "driver.h"

namespace hgeimpl {

struct FrameTiming {
    // Headless: the clock is moved on by exactly fixedStep each frame.
    bool simulated = false;
    // Above 0: every frame is given this time, whatever the clock says.
    double fixedStep = 0;
    // Above 0: frames per second to keep to (waiting on the driver's clock).
    int fpsCap = 0;
};

class FrameTimer {
public:
    // Time zero (System_Initiate).
    void reset(double now);
    // The loop starts; the first frame's time is measured from here.
    void startLoop(double now);
    // Waits as the timing asks and starts a frame; returns its delta.
    float advance(Driver& driver, const FrameTiming& timing);

    float delta() const { return mDelta; }
    float time() const { return static_cast<float>(mLastFrame - mStart); }
    int fps() const { return mFps; }

private:
    double mStart = 0;
    double mLastFrame = 0;
    double mDeadline = 0;
    double mFpsWindowStart = 0;
    int mFpsFrames = 0;
    int mFps = 0;
    float mDelta = 0;
};

}  // namespace hgeimpl

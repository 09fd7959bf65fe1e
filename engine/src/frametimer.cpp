#include "frametimer.h"

namespace hgeimpl {

namespace {
// A stall longer than this (a dragged window, a debugger) is not handed to
// the game as one giant step that would fling every moving thing across
// the screen.
constexpr double kLongestStep = 0.25;
}  // namespace

void FrameTimer::reset(double now) {
    mStart = now;
    mLastFrame = now;
    mDeadline = now;
    mFpsWindowStart = now;
    mFpsFrames = 0;
    mFps = 0;
    mDelta = 0;
}

void FrameTimer::startLoop(double now) {
    mLastFrame = now;
    mDeadline = now;
}

float FrameTimer::advance(Driver& driver, const FrameTiming& timing) {
    double step;
    if (timing.simulated) {
        driver.waitUntil(mLastFrame + timing.fixedStep);
        double now = driver.now();
        step = timing.fixedStep;
        mLastFrame = now;
    } else {
        if (timing.fpsCap > 0) {
            double period = 1.0 / timing.fpsCap;
            mDeadline += period;
            // Far behind (a slow frame): start the schedule afresh rather
            // than rushing frames to catch up.
            if (mDeadline < driver.now() - period) mDeadline = driver.now();
            driver.waitUntil(mDeadline);
        }
        double now = driver.now();
        step = now - mLastFrame;
        if (step < 0) step = 0;
        if (step > kLongestStep) step = kLongestStep;
        mLastFrame = now;
        if (timing.fixedStep > 0) step = timing.fixedStep;
    }
    mDelta = static_cast<float>(step);

    ++mFpsFrames;
    if (mLastFrame - mFpsWindowStart >= 1.0) {
        mFps = mFpsFrames;
        mFpsFrames = 0;
        mFpsWindowStart = mLastFrame;
    }
    return mDelta;
}

}  // namespace hgeimpl

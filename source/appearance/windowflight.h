#pragma once

#include "modifier/appearance.h"

class AppearanceWindow;

// A main-menu window flying in a straight line toward a point while its size
// changes, its course corrected every frame. The owner runs it once per
// logic pass (update, apply, isFinished) and deletes it once finished; it
// reports from apply.
class WindowFlight : public Appearance
{
public:
    void render() override {}
    bool isFinished() override { return mRemaining <= 10.0f; }
    void start() override {}

    float getRemaining() const { return mRemaining; }
    float getHeading() const { return mHeading; }
    float getCurrentWidth() const { return mWidth; }
    float getCurrentHeight() const { return mHeight; }

protected:
    WindowFlight(AppearanceWindow* window, AppearanceListener* listener);

    // Moves the window one frame toward the target with the new size (not
    // yet truncated) and aims again from where it arrived.
    void fly(float dt, float targetX, float targetY);
    void aimAt(float targetX, float targetY);
    // True the first time it is asked once the flight is finished.
    bool reportDue();

    float mRemaining = 0.0f;
    float mSpeed = 0.0f;
    float mX = 0.0f;
    float mY = 0.0f;
    // Degrees, clockwise from +x.
    float mHeading = 0.0f;
    float mWidth = 0.0f;
    float mHeight = 0.0f;
    AppearanceWindow* mWindow;

private:
    void takeWindowPosition();

    // Where this flight last put the window (see MsgBoxSlide).
    int mPlacedX = 0;
    int mPlacedY = 0;
    bool mReported = false;
};

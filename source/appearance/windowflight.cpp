/*
 * Steers a window to a target given anew on each call of fly, which steps along the last heading,
 * places the window and aims again. Position and size are kept as floats, since the window is
 * placed in whole pixels. reportDue lets a subclass report the end once.
 */
#include "appearance/windowflight.h"

#include "helper/utilsgeometry.h"
#include "widget/appearancewindow.h"

#include <guichan/rectangle.hpp>

#include <algorithm>
#include <cmath>

WindowFlight::WindowFlight(AppearanceWindow* window, AppearanceListener* listener)
    : mWindow(window)
{
    mListener = listener;
    mWidth = static_cast<float>(window->getWidth());
    mHeight = static_cast<float>(window->getHeight());
    takeWindowPosition();
}

void WindowFlight::takeWindowPosition()
{
    mPlacedX = mWindow->getX();
    mPlacedY = mWindow->getY();
    mX = static_cast<float>(mPlacedX);
    mY = static_cast<float>(mPlacedY);
}

void WindowFlight::aimAt(float targetX, float targetY)
{
    // mRemaining starts at 0, which isFinished takes as arrived, so a flight needs aiming before
    // its first check.
    mRemaining = Utils::distance(mX, mY, targetX, targetY);
    mHeading = Utils::angleTo(mX, mY, targetX, targetY);
}

void WindowFlight::fly(float dt, float targetX, float targetY)
{
    // Something else has moved the window: go on from there. Otherwise mX and mY keep their
    // fractions, without which steps under a pixel would be lost.
    if (mWindow->getX() != mPlacedX || mWindow->getY() != mPlacedY) {
        takeWindowPosition();
    }
    // A step never passes the target: at a low frame rate the window would
    // otherwise swing round it for ever.
    const float step = std::min(mSpeed * dt, mRemaining);
    const float angle = mHeading * Utils::kPi / 180.0f;
    mX += std::cos(angle) * step;
    mY += std::sin(angle) * step;
    mPlacedX = static_cast<int>(mX);
    mPlacedY = static_cast<int>(mY);
    mWindow->setDimension(gcn::Rectangle(mPlacedX, mPlacedY, static_cast<int>(mWidth),
                                         static_cast<int>(mHeight)));
    aimAt(targetX, targetY);
}

bool WindowFlight::reportDue()
{
    if (mReported || !isFinished()) {
        return false;
    }
    mReported = true;
    return true;
}

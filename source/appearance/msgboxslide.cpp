/*
 * Slides a window down while changing the alpha of a set of widgets. A derived class sets the
 * distance, update uses it up and fades by elapsed time, and reportDue gives the one signal to
 * report. Only the distance decides the end, not the alpha. The window and widgets are borrowed
 * and must outlive the slide.
 */
#include "appearance/msgboxslide.h"

#include "hge/hgesprite.h"
#include "widget/image.h"

#include <guichan/color.hpp>
#include <guichan/rectangle.hpp>
#include <guichan/widget.hpp>

#include <algorithm>

MsgBoxSlide::MsgBoxSlide(const std::vector<gcn::Widget*>& widgets, gcn::Widget* window,
                         float fadeRate, AppearanceListener* listener)
    : mWindow(window)
    , mFadeRate(fadeRate)
{
    mListener = listener;
    mWidgets.reserve(widgets.size());
    for (gcn::Widget* widget : widgets) {
        hgeSprite* sprite = nullptr;
        if (widget->getId() == "image") {
            // A widget with this id that is not an Image keeps a null sprite and fades by its
            // foreground colour alone.
            if (const auto* image = dynamic_cast<const Image*>(widget)) {
                sprite = image->getSprite();
            }
        }
        mWidgets.push_back({widget, sprite});
    }
    takeWindowPosition();
}

void MsgBoxSlide::takeWindowPosition()
{
    mPlacedX = mWindow->getX();
    mPlacedY = mWindow->getY();
    mX = static_cast<float>(mPlacedX);
    mY = static_cast<float>(mPlacedY);
}

void MsgBoxSlide::update(float dt)
{
    // Someone else moved the window (another slide, its owner): go on from
    // where it is now.
    if (mWindow->getX() != mPlacedX || mWindow->getY() != mPlacedY) {
        // Only the position is taken over; the distance left stays as it was.
        takeWindowPosition();
    }
    // Straight down; the last step stops at the end instead of passing it.
    const float step = std::min(mSpeed * dt, std::max(mRemaining, 0.0f));
    mRemaining -= step;
    // The fraction is kept in mY: two steps of 17.6 from 100 give 117.6 and 135.2, so the window
    // stands at 117 and then 135.
    mY += step;
    mPlacedX = static_cast<int>(mX);
    mPlacedY = static_cast<int>(mY);
    mWindow->setDimension(gcn::Rectangle(mPlacedX, mPlacedY, mWindow->getWidth(), mWindow->getHeight()));
    fade(dt);
}

void MsgBoxSlide::fade(float dt)
{
    const int delta = static_cast<int>(dt * mFadeRate);
    for (const FadedWidget& faded : mWidgets) {
        gcn::Color colour = faded.widget->getForegroundColor();
        // The alpha must stay within one byte, as it is shifted into the top of the sprite colour
        // below. With a delta of -20, an alpha of 12 gives 0, not -8.
        colour.a = std::clamp(colour.a + delta, 0, 255);
        if (faded.sprite) {
            faded.sprite->SetColor((static_cast<DWORD>(colour.a) << 24) | 0xFFFFFFu);
            colour.r = 255;
            colour.g = 255;
            colour.b = 255;
        }
        faded.widget->setForegroundColor(colour);
    }
}

bool MsgBoxSlide::reportDue()
{
    if (mReported || !isFinished()) {
        return false;
    }
    // Marked even when there is no listener; the result is then false, so a caller that gets true
    // can use mListener directly.
    mReported = true;
    return mListener != nullptr;
}

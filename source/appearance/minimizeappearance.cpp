/*
 * Shrinks a window while flying it to its icon. Each update reads the icon rectangle afresh from
 * the window and stops the size at the icon's.
 */
#include "appearance/minimizeappearance.h"

#include "appearance/expandappearance.h"
#include "widget/appearancewindow.h"

#include <guichan/rectangle.hpp>

#include <algorithm>

MinimizeAppearance::MinimizeAppearance(AppearanceWindow* window, AppearanceListener* listener)
    : WindowFlight(window, listener)
{
    mSpeed = ExpandAppearance::kSpeed;
    aimAt(window->mIconRect.left, window->mIconRect.top);
}

void MinimizeAppearance::update(float dt)
{
    const IconRect& icon = mWindow->mIconRect;
    // With a rate of 1110, a width of 600 becomes 489 after 0.1 seconds.
    mWidth = std::max(mWidth - mWidthRate * dt, icon.width);
    mHeight = std::max(mHeight - mHeightRate * dt, icon.height);
    fly(dt, icon.left, icon.top);
}

void MinimizeAppearance::apply()
{
    if (!reportDue()) {
        return;
    }
    if (mListener) {
        mListener->onWidgetAppearanceFinished(mWindow->getId(), "minimize");
    }
    // Wherever the flight stopped, the window is put exactly on the icon, in whole pixels, before
    // it is hidden. The listener has already run and must have left the window alive.
    const IconRect& icon = mWindow->mIconRect;
    mWindow->setDimension(gcn::Rectangle(static_cast<int>(icon.left), static_cast<int>(icon.top),
                                         static_cast<int>(icon.width), static_cast<int>(icon.height)));
    mWindow->setVisible(false);
}

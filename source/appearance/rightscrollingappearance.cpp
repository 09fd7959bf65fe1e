/*
 * Scrolls a strip of pages sideways to a chosen offset, slowing as it nears, then reports the tab
 * reached. Offsets are positive while the strip's x runs from 0 to the left, so offset 1024 means
 * x = -1024.
 */
#include "appearance/rightscrollingappearance.h"

#include "helper/utilsgeometry.h"

#include <guichan/rectangle.hpp>
#include <guichan/widget.hpp>

#include <algorithm>
#include <cmath>

namespace {

constexpr float kSpeedPerDistance = 300.0f / 50.0f;
constexpr float kArrived = 2.0f;

const char* tabName(int offset)
{
    if (offset == 0) {
        return "tab-map";
    }
    // Any offset other than 0 and 1024 counts as the ship tab.
    return offset == 1024 ? "tab-shop" : "tab-ship";
}

}  // namespace

// mHeading is computed from mRemaining, so mRemaining must be declared before it in the class.
// From x = 0 to offset 1024 the heading is 180, leftwards; the way back has -1024 remaining and
// heading 0.
RightScrollingAppearance::RightScrollingAppearance(int targetOffset, gcn::Widget* strip,
                                                   AppearanceListener* listener)
    : mStrip(strip)
    , mRemaining(static_cast<float>(targetOffset - std::abs(strip->getX())))
    , mX(static_cast<float>(strip->getX()))
    , mTabName(tabName(targetOffset))
    , mHeading(mRemaining >= 0.0f ? 180.0f : 0.0f)
    , mTargetOffset(static_cast<float>(targetOffset))
{
    mListener = listener;
}

void RightScrollingAppearance::update(float dt)
{
    mSpeed = std::fabs(mRemaining) * kSpeedPerDistance;
    mPrevious = mRemaining;
    // Measured before this step moves the strip, so arrival is noticed on the following update.
    mRemaining = mTargetOffset - static_cast<float>(std::abs(mStrip->getX()));
    // The heading is fixed, so a step past the target would never come back:
    // a long frame ends the slide at the target instead.
    const float step = std::min(mSpeed * dt, std::fabs(mRemaining));
    mX += std::cos(Utils::toRadians(mHeading)) * step;
    const gcn::Rectangle& area = mStrip->getDimension();
    mStrip->setDimension(gcn::Rectangle(static_cast<int>(mX), area.y, area.width, area.height));
}

bool RightScrollingAppearance::isFinished()
{
    return std::fabs(mRemaining) <= kArrived;
}

void RightScrollingAppearance::apply()
{
    if (mReported || !isFinished()) {
        return;
    }
    mReported = true;
    // Removes the last pixels that kArrived tolerates, so the strip rests exactly on its page.
    mStrip->setX(-static_cast<int>(mTargetOffset));
    if (mListener) {
        mListener->onTabScrolled(mTabName);
    }
}

/*
 * Sets up a downward slide as long as the window is high at construction, with a negative fade
 * rate; the base class does the moving.
 */
#include "appearance/closemsgbox.h"

#include <guichan/widget.hpp>

#include <string>

namespace {

constexpr float kFadeOutRate = -1310.0f;

}  // namespace

CloseMsgBox::CloseMsgBox(const std::vector<gcn::Widget*>& widgets, gcn::Widget* window,
                         AppearanceListener* listener)
    : MsgBoxSlide(widgets, window, kFadeOutRate, listener)
{
    mRemaining = static_cast<float>(window->getHeight());
}

void CloseMsgBox::apply()
{
    // reportDue is false without a listener, so mListener needs no null check here.
    if (reportDue()) {
        mListener->onWidgetAppearanceFinished(mWindow->getId(), std::string(getName()));
    }
}

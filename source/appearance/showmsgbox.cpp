/*
 * Lifts a window by the drop height and sets the distance it has to fall to the screen's centre.
 */
#include "appearance/showmsgbox.h"

#include "game.h"

#include <guichan/widget.hpp>

#include <cmath>

namespace {

constexpr float kDropHeight = 200.0f;
constexpr float kFadeInRate = 1450.0f;

}  // namespace

ShowMsgBox::ShowMsgBox(const std::vector<gcn::Widget*>& widgets, gcn::Widget* window)
    : MsgBoxSlide(widgets, window, kFadeInRate, nullptr)
{
    window->setY(window->getY() - static_cast<int>(kDropHeight));
    takeWindowPosition();
    const float centreY = (Game::instance()->mHeight - static_cast<float>(window->getHeight())) / 2.0f;
    // A window 168 high on a 768 high screen rests at y 300; from y 100 it has 200 to fall.
    mRemaining = std::fabs(centreY - mY);
}

void ShowMsgBox::apply()
{
    if (reportDue()) {
        mListener->onMessageBoxShown(mWindow->getId());
    }
}

/*
 * Swaps a message's first page for its second through widget visibility and alpha. update fades
 * the text and next button out until they hide themselves; apply waits for that, changes the text
 * and shows the answer buttons, after which update fades the new page in. The accept and decline
 * buttons must be hidden beforehand, because apply waits for them too.
 */
#include "appearance/nextmessage.h"

#include "widget/textbox.h"

#include <guichan/color.hpp>
#include <guichan/widget.hpp>

#include <algorithm>

namespace {

constexpr float kFadeRate = 800.0f;
constexpr int kSecondPageWidth = 550;

void setAlpha(gcn::Widget* widget, int alpha)
{
    gcn::Color colour = widget->getForegroundColor();
    colour.a = alpha;
    widget->setForegroundColor(colour);
}

// Fades out; a widget that would go below transparent is hidden instead.
void fadeOut(gcn::Widget* widget, int delta)
{
    const int alpha = widget->getForegroundColor().a + delta;
    // Zero itself still counts as visible. At a delta of -12, 255 falls to 3 after 21 steps, and
    // the next step hides the widget.
    if (alpha < 0) {
        widget->setVisible(false);
        setAlpha(widget, 0);
        return;
    }
    setAlpha(widget, alpha);
}

void fadeIn(gcn::Widget* widget, int delta)
{
    setAlpha(widget, std::min(widget->getForegroundColor().a + delta, 255));
}

}  // namespace

NextMessage::NextMessage(TextBox* textBox, const std::string& nextText, gcn::Widget* nextButton,
                         gcn::Widget* acceptButton, gcn::Widget* declineButton)
    : mTextBox(textBox)
    , mNextButton(nextButton)
    , mAcceptButton(acceptButton)
    , mDeclineButton(declineButton)
    , mNextText(nextText)
{
    // Transparent buttons also keep isFinished false until the second page has faded in.
    setAlpha(acceptButton, 0);
    setAlpha(declineButton, 0);
}

void NextMessage::update(float dt)
{
    if (mPhase == kFadingOut) {
        const int delta = static_cast<int>(dt * -kFadeRate);
        fadeOut(mTextBox, delta);
        fadeOut(mNextButton, delta);
        return;
    }
    const int delta = static_cast<int>(dt * kFadeRate);
    fadeIn(mTextBox, delta);
    fadeIn(mAcceptButton, delta);
    fadeIn(mDeclineButton, delta);
}

void NextMessage::apply()
{
    // Once the page is switched the widgets are visible again, so this same test keeps the switch
    // from repeating.
    if (mTextBox->isVisible() || mNextButton->isVisible() || mAcceptButton->isVisible() ||
        mDeclineButton->isVisible()) {
        return;
    }
    mPhase = kFadingIn;
    mTextBox->setTextWrapped(mNextText, kSecondPageWidth);
    mTextBox->setVisible(true);
    mTextBox->setEditable(false);
    mAcceptButton->setVisible(true);
    mDeclineButton->setVisible(true);
}

bool NextMessage::isFinished()
{
    // The exact comparison works because fadeIn caps the alpha at 255.
    return !mNextButton->isVisible() && mAcceptButton->getForegroundColor().a == 255 &&
           mDeclineButton->getForegroundColor().a == 255;
}

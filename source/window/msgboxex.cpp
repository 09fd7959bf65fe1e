/*
 * Builds the mission message with all four buttons at once and lets visibility decide which page's
 * buttons show. An empty second text leaves only ok visible, otherwise next is shown. Pressing
 * next adds a NextMessage to mRunning, where ModalBox::logic() drives the page flip like any other
 * appearance; the other three events close the box.
 */
#include "window/msgboxex.h"

#include "appearance/nextmessage.h"
#include "helper/hgeimagefont.h"
#include "resourcemanager.h"
#include "widget/image.h"
#include "widget/simpleimagebutton.h"
#include "widget/textbox.h"
#include "widget/widgetfactory.h"

#include <guichan/actionevent.hpp>
#include <guichan/widgets/label.hpp>

#include <algorithm>

namespace {

constexpr int kTextX = 47;
constexpr int kTextY = 105;
// Both pages wrap at the second page's width (NextMessage).
constexpr int kWrapWidth = 550;
constexpr int kButtonsY = 520;
// Room kept between the text area and the buttons.
constexpr int kTextGap = 10;

}  // namespace

MsgBoxEx::MsgBoxEx(gcn::ActionListener* listener, const std::string& nextPageText, const std::string& text)
    : ModalBox("msgboxex", ResourceManager::instance()->getSprite("incoming-message", false, true),
               "msgboxwindow")
    , mNextPageText(nextPageText)
{
    ResourceManager* resources = ResourceManager::instance();

    mCaption = addToWindow(makeLabel(resources->getString("incoming-message", true),
                                     resources->getGuiFont("neuropol-38"), "caption"),
                           29, 25);

    // The area is never narrower than the wrapped lines: a 700 pixel picture gives 700 - 94 = 606,
    // while a 600 pixel one would give 506 and gets 550 instead. Its height is 520 - 10 - 105 =
    // 405.
    const int areaWidth = std::max(kWrapWidth, mPicture->getWidth() - 2 * kTextX);
    mText = addText(text, resources->getGuiFont("neuropol-30"), kTextX, kTextY, kWrapWidth, areaWidth,
                    kButtonsY - kTextGap - kTextY);

    mOk = addButton("ok", 535, "msgboxex-ok", listener);
    mOk->addMouseListener(this);
    mNext = addButton("next", 464, "msgboxex-next", listener);
    mAccept = addButton("accept", 410, "msgboxex-accept", listener);
    mDecline = addButton("decline", 32, "msgboxex-decline", listener);

    const bool onePage = nextPageText.empty();
    mOk->setVisible(onePage);
    mNext->setVisible(!onePage);
    // The page flip shows them.
    mAccept->setVisible(false);
    mDecline->setVisible(false);

    // The hidden buttons are listed too, so the opening and closing fades include them whichever
    // page is showing.
    open({mPicture.get(), mCaption, mText, mOk, mNext, mAccept, mDecline});
}

SimpleImageButton* MsgBoxEx::addButton(const std::string& actionEventId, int x, const std::string& captionKey,
                                       gcn::ActionListener* listener)
{
    ResourceManager* resources = ResourceManager::instance();
    SimpleImageButton* button =
        WidgetFactory::createTextButton(actionEventId, resources->getGuiFont("neuropol-28"), x, kButtonsY,
                                        resources->getString(captionKey, true));
    // The caller's listener is added before the box, so it hears the press before closing or the
    // page flip starts.
    if (listener) {
        button->addActionListener(listener);
    }
    button->addActionListener(this);
    return addToWindow(button, x, kButtonsY);
}

void MsgBoxEx::action(const gcn::ActionEvent& actionEvent)
{
    const std::string& id = actionEvent.getId();
    // Only the event id counts, not which button is visible, so an "ok" sent from outside closes a
    // two-page box as well. The sound depends on close(), which accepts only the first request.
    if (id == "ok" || id == "accept" || id == "decline") {
        if (close()) {
            playSound("close-msg");
        }
    } else if (id == "next") {
        // A second flip would fight the first over the text box and leave
        // the second page hidden.
        if (mPageTurned) {
            return;
        }
        mPageTurned = true;
        // mRunning owns the flip from here: logic() deletes it when it has finished, or the
        // destructor does if the box goes first.
        mRunning.push_back(new NextMessage(mText, mNextPageText, mNext, mAccept, mDecline));
    }
}

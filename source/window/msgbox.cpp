/*
 * Builds a one-button notice on ModalBox: caption, button and text are placed from the size of the
 * picture, then open() fades them in together. The button's event goes to the caller's listener
 * and to action(), which closes the box.
 */
#include "window/msgbox.h"

#include "helper/hgeimagefont.h"
#include "resourcemanager.h"
#include "widget/image.h"
#include "widget/simpleimagebutton.h"
#include "widget/textbox.h"

#include <guichan/actionevent.hpp>
#include <guichan/widgets/label.hpp>

namespace {

constexpr int kTextX = 31;
constexpr int kTextY = 70;
// Room kept between the text area and the button.
constexpr int kTextGap = 6;

}  // namespace

MsgBox::MsgBox(const std::string& caption, const std::string& text, const std::string& buttonCaption,
               const std::string& buttonActionEventId, gcn::ActionListener* listener)
    : ModalBox("msgbox", ResourceManager::instance()->getSprite("msgbox", false, true), "msgboxwindow")
    , mButtonActionEventId(buttonActionEventId)
{
    ResourceManager* resources = ResourceManager::instance();
    gcn::Font* captionFont = resources->getGuiFont("neuropol-24");

    mCaption = addToWindow(makeLabel(caption, captionFont, "caption"), 31, 19);

    mButton = new SimpleImageButton(buttonCaption, buttonActionEventId);
    mButton->setFont(captionFont);
    mButton->setId("yes");
    // guichan calls action listeners in the order they were added, so the caller's listener goes
    // in before the box.
    if (listener) {
        mButton->addActionListener(listener);
    }
    mButton->addActionListener(this);
    mButton->setForegroundColor(textColour());
    mButton->mHoverColor = gcn::Color(200, 255, 255, 255);
    mButton->mDisabledColor = gcn::Color(209, 209, 209, 190);
    const gcn::Font* font = mButton->getFont();
    // The button is exactly as large as its caption, so the font has to be set before this. The
    // position below depends on this size.
    mButton->setSize(font->getWidth(buttonCaption), font->getHeight());
    const int pictureWidth = mPicture->getWidth();
    const int pictureHeight = mPicture->getHeight();
    // With a picture 300 pixels high and a font of 24, the button starts at 261 and the text area
    // gets 261 - 6 - 70 = 185 pixels.
    const int buttonY = pictureHeight - mButton->getHeight() - 15;
    addToWindow(mButton, pictureWidth - mButton->getWidth() - 23, buttonY);

    // The text spans the panel between its side margins and ends above the
    // button; what does not fit there is cut off rather than drawn over it.
    const int textWidth = pictureWidth - 2 * kTextX;
    mText = addText(text, resources->getGuiFont("neuropol-22"), kTextX, kTextY, textWidth, textWidth,
                    buttonY - kTextGap - kTextY);

    open({mPicture.get(), mCaption, mText, mButton});
}

void MsgBox::action(const gcn::ActionEvent& actionEvent)
{
    // The event id is the caller's choice, hence the copy kept for this test. Further presses
    // while closing do nothing in close().
    if (actionEvent.getId() == mButtonActionEventId) {
        close();
    }
}

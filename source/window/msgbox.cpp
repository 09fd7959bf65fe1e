#include "window/msgbox.h"

#include "helper/hgeimagefont.h"
#include "resourcemanager.h"
#include "widget/image.h"
#include "widget/simpleimagebutton.h"
#include "widget/textbox.h"

#include <guichan/actionevent.hpp>
#include <guichan/widgets/label.hpp>

namespace {

constexpr int kWrapWidth = 170;

}  // namespace

MsgBox::MsgBox(const std::string& caption, const std::string& text, const std::string& buttonCaption,
               const std::string& buttonActionEventId, gcn::ActionListener* listener)
    : ModalBox("msgbox", ResourceManager::instance()->getSprite("msgbox", false, true), "msgboxwindow")
    , mButtonActionEventId(buttonActionEventId)
{
    ResourceManager* resources = ResourceManager::instance();
    gcn::Font* captionFont = resources->getGuiFont("neuropol-24");

    mCaption = addToWindow(makeLabel(caption, captionFont, "caption"), 31, 19);

    mText = addText(text, resources->getGuiFont("neuropol-22"), 31, 70, kWrapWidth);

    mButton = new SimpleImageButton(buttonCaption, buttonActionEventId);
    mButton->setFont(captionFont);
    mButton->setId("yes");
    if (listener) {
        mButton->addActionListener(listener);
    }
    mButton->addActionListener(this);
    mButton->setForegroundColor(textColour());
    mButton->mHoverColor = gcn::Color(200, 255, 255, 255);
    mButton->mDisabledColor = gcn::Color(209, 209, 209, 190);
    const gcn::Font* font = mButton->getFont();
    mButton->setSize(font->getWidth(buttonCaption), font->getHeight());
    const int pictureWidth = mPicture->getWidth();
    const int pictureHeight = mPicture->getHeight();
    addToWindow(mButton, pictureWidth - mButton->getWidth() - 23, pictureHeight - mButton->getHeight() - 15);

    open({mPicture.get(), mCaption, mText, mButton});
}

void MsgBox::action(const gcn::ActionEvent& actionEvent)
{
    if (actionEvent.getId() == mButtonActionEventId) {
        close();
    }
}

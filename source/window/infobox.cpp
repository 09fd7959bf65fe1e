/*
 * Adds a single OK button to the picture window that ModalBox sets up; its press comes back
 * through action(), which starts the slide out.
 */
#include "window/infobox.h"

#include "helper/hgeimagefont.h"
#include "resourcemanager.h"
#include "widget/image.h"
#include "widget/simpleimagebutton.h"
#include "widget/widgetfactory.h"

#include <guichan/actionevent.hpp>
#include <guichan/graphics.hpp>

namespace {

const char* const kOkEvent = "ok-info-box";
constexpr int kButtonWidth = 50;

}  // namespace

InfoBox::InfoBox(hgeSprite* sprite)
    : ModalBox("infobox", sprite, "msginfobox")
{
    ResourceManager* resources = ResourceManager::instance();
    // The offsets include the 50 pixel button: on a 400 pixel wide picture x is 330, so the button
    // ends 20 pixels short of the right edge.
    const int x = mPicture->getWidth() - 70;
    const int y = mPicture->getHeight() - 40;
    mButton = WidgetFactory::createTextButton(kOkEvent, resources->getGuiFont("neuropol-24"), x, y,
                                              resources->getString("button-label-ok", true));
    mButton->addActionListener(this);
    mButton->addMouseListener(this);
    mButton->setSize(kButtonWidth, mButton->getFont()->getHeight());
    mButton->setAlignment(gcn::Graphics::CENTER);
    addToWindow(mButton, x, y);

    open({mPicture.get(), mButton});
}

void InfoBox::action(const gcn::ActionEvent& actionEvent)
{
    // close() returns false once the box is closing, so a second press does not repeat the sound.
    if (actionEvent.getId() == kOkEvent && close()) {
        playSound("close-msg");
    }
}

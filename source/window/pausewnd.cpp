/*
 * Builds the pause box from a caption and two equally wide buttons. The box listens to the
 * buttons' mouse events for the hover sound but not to their actions: a press goes to the
 * listener, and the box closes when action() is called with "continue".
 */
#include "window/pausewnd.h"

#include "helper/hgeimagefont.h"
#include "resourcemanager.h"
#include "widget/image.h"
#include "widget/simpleimagebutton.h"
#include "widget/widgetfactory.h"

#include <guichan/actionevent.hpp>
#include <guichan/graphics.hpp>
#include <guichan/widgets/label.hpp>

namespace {

// The buttons overhang the picture's left edge by 4 pixels, so that their
// centred captions sit 186 pixels in.
constexpr int kButtonX = -4;
constexpr int kButtonWidth = 380;

}  // namespace

PauseWnd::PauseWnd(gcn::ActionListener* listener)
    : ModalBox("pausewnd", ResourceManager::instance()->getSprite("window-pause", false, true), "msgboxwindow")
{
    ResourceManager* resources = ResourceManager::instance();
    mCaption = addToWindow(
        makeLabel(resources->getString("caption-pause", true), resources->getGuiFont("neuropol-38"), "pause"),
        42, 29);
    // The rows are 30 pixels apart, so a font higher than that would make the two buttons overlap.
    mContinue = addButton("continue", 111, "continue-button", listener);
    mMainMenu = addButton("main-menu", 141, "main-menu-button", listener);

    open({mPicture.get(), mCaption, mMainMenu, mContinue});
}

SimpleImageButton* PauseWnd::addButton(const std::string& actionEventId, int y, const std::string& captionKey,
                                       gcn::ActionListener* listener)
{
    ResourceManager* resources = ResourceManager::instance();
    SimpleImageButton* button = WidgetFactory::createTextButton(
        actionEventId, resources->getGuiFont("neuropol-24"), kButtonX, y, resources->getString(captionKey, true));
    // The box is deliberately absent as an action listener: added here, it would close on the
    // press itself, without waiting for the listener to send "continue".
    if (listener) {
        button->addActionListener(listener);
    }
    // The height comes from the font the factory was given; the fixed width is what the caption is
    // centred in.
    button->setSize(kButtonWidth, button->getFont()->getHeight());
    button->setAlignment(gcn::Graphics::CENTER);
    button->addMouseListener(this);
    return addToWindow(button, kButtonX, y);
}

void PauseWnd::action(const gcn::ActionEvent& actionEvent)
{
    // A repeated "continue" finds the box already closing and stays silent.
    if (actionEvent.getId() == "continue" && close()) {
        playSound("close-msg");
    }
}

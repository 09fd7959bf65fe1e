/*
 * Builds a hidden picture window the size of its sprite, without title bar or frame, and lays one
 * text field in it whose action event goes straight to the listener.
 */
#include "window/inputfilewnd.h"

#include "game.h"
#include "resourcemanager.h"
#include "widget/picturesize.h"
#include "widget/textfield.h"

#include <hge.h>

#include "helper/hgeimagefont.h"

InputFileWnd::InputFileWnd(gcn::ActionListener* listener) : mTextField(std::make_unique<TextField>())
{
    setId("window-inputfile");
    setVisible(false);
    mBackground = ResourceManager::instance()->getSprite("input-file", false, true);
    const int width = PictureSize::width(mHge, mBackground);
    const int height = PictureSize::height(mHge, mBackground);
    setSize(width, height);
    setMovable(false);
    setTitleBarHeight(0);
    setFrameSize(0);

    const Game* game = Game::instance();
    // Centred in floating point, then cut to whole pixels: a 495 pixel wide sprite on a 1024 pixel
    // screen gives 264.5, so x is 264.
    setPosition(static_cast<int>((game->mWidth - static_cast<float>(width)) * 0.5f),
                static_cast<int>((game->mHeight - static_cast<float>(height)) * 0.5f));

    mTextField->setBackgroundColor(gcn::Color(255, 255, 255, 0));
    mTextField->setSize(485, 30);
    mTextField->setPosition(5, 5);
    mTextField->setFont(ResourceManager::instance()->getGuiFont("neuropol-24"));
    mTextField->setForegroundColor(gcn::Color(0, 254, 251, 255));
    // Without a listener the field still takes text, but nothing here hears its action event.
    if (listener)
        mTextField->addActionListener(listener);
    add(mTextField.get());
}

InputFileWnd::~InputFileWnd() = default;

void InputFileWnd::clearText()
{
    // guichan's setText pulls the caret back inside the new text.
    mTextField->setText("");
}

/*
 * Checks the file-name window's look and place, then its keyboard path: typed keys reach the
 * focused text field, and Enter comes out as a single action at the listener given to the window.
 */
#include "menuwnd_support.h"

#include "helper/hgeimagefont.h"
#include "widget/textfield.h"
#include "window/inputfilewnd.h"

#include <guichan/key.hpp>

using menuwnd::RecordingActionListener;

TEST_F(MenuWindowTest, InputFileWindowIsCentredWithItsField)
{
    RecordingActionListener listener;
    auto* input = add(new InputFileWnd(&listener));

    EXPECT_EQ(input->getId(), "window-inputfile");
    EXPECT_FALSE(input->isVisible());
    EXPECT_EQ(input->mBackground, ResourceManager::instance()->getSprite("input-file"));
    EXPECT_EQ(menuwnd::dimension(input),
              (std::array<int, 4>{(1024 - kInputW) / 2, (768 - kInputH) / 2, kInputW, kInputH}));
    EXPECT_EQ(input->getFrameSize(), 0u);
    EXPECT_EQ(input->getTitleBarHeight(), 0u);
    EXPECT_FALSE(input->isMovable());

    TextField* field = input->getTextField();
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->getParent(), input);
    EXPECT_EQ(menuwnd::dimension(field), (std::array<int, 4>{5, 5, 485, 30}));
    EXPECT_EQ(field->getFont(), ResourceManager::instance()->getGuiFont("neuropol-24"));
    EXPECT_EQ(field->getForegroundColor(), gcn::Color(0, 254, 251, 255));
    // With alpha 0 the field paints no ground of its own over the window's picture.
    EXPECT_EQ(field->getBackgroundColor().a, 0);

    // Typed text and Enter: the field's action goes to the listener.
    input->setVisible(true);
    // The window is shown first, since a hidden widget cannot hold the keyboard focus in Guichan.
    field->requestFocus();
    keyDown(HGEK_A, 'a');
    keyDown(HGEK_B, 'b');
    keyDown(HGEK_ENTER, 13);
    frame();
    // Enter must send the action without adding a character.
    EXPECT_EQ(field->getText(), "ab");
    EXPECT_EQ(listener.ids.size(), 1u);

    input->clearText();
    EXPECT_EQ(field->getText(), "");
    EXPECT_EQ(field->getCaretPosition(), 0u);
    // Clearing an empty field must leave the caret at 0 too.
    input->clearText();
    EXPECT_EQ(field->getCaretPosition(), 0u);
}

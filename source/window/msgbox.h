#pragma once

#include "window/modalbox.h"

class SimpleImageButton;
class TextBox;

// A notice with a caption, a text and one button (the briefing's messages).
// It closes without a sound when its button is pressed.
class MsgBox : public ModalBox
{
public:
    // The texts are shown as given (callers look them up first); listener,
    // when given, hears the button before the box does.
    MsgBox(const std::string& caption, const std::string& text, const std::string& buttonCaption,
           const std::string& buttonActionEventId, gcn::ActionListener* listener);

    void action(const gcn::ActionEvent& actionEvent) override;

    gcn::Label* getCaption() const { return mCaption; }
    TextBox* getTextBox() const { return mText; }
    SimpleImageButton* getButton() const { return mButton; }

private:
    gcn::Label* mCaption;
    TextBox* mText;
    SimpleImageButton* mButton;
    std::string mButtonActionEventId;
};

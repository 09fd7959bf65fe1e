#pragma once

#include "widget/imagewindow.h"

#include <memory>

namespace gcn {
class ActionListener;
}

class TextField;

// The curve editor's one-line input: a file name or a console command typed
// into a text field in the middle of the screen; Enter sends the field's
// action event to the listener. Made hidden; the editor shows and hides it.
class InputFileWnd : public ImageWindow
{
public:
    explicit InputFileWnd(gcn::ActionListener* listener);
    ~InputFileWnd() override;

    void clearText();

    TextField* getTextField() const { return mTextField.get(); }

private:
    std::unique_ptr<TextField> mTextField;
};

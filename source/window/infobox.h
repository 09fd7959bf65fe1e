#pragma once

#include "window/modalbox.h"

class SimpleImageButton;

// A hint of the level: a picture with an OK button, which closes the box
// with the "close-msg" sound. Its button's event is "ok-info-box".
class InfoBox : public ModalBox
{
public:
    // The picture is borrowed.
    explicit InfoBox(hgeSprite* sprite);

    void action(const gcn::ActionEvent& actionEvent) override;

    SimpleImageButton* getButton() const { return mButton; }

private:
    SimpleImageButton* mButton;
};

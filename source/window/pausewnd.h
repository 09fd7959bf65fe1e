#pragma once

#include "window/modalbox.h"

class SimpleImageButton;

// The pause box of a mission, with continue and main-menu buttons. Its
// listener (the level) alone hears the buttons; the level closes the box by
// sending it "continue" once it has resumed the game.
class PauseWnd : public ModalBox
{
public:
    explicit PauseWnd(gcn::ActionListener* listener);

    // "continue" closes the box with the "close-msg" sound; nothing else
    // does anything here.
    void action(const gcn::ActionEvent& actionEvent) override;

    gcn::Label* getCaption() const { return mCaption; }
    SimpleImageButton* getContinue() const { return mContinue; }
    SimpleImageButton* getMainMenu() const { return mMainMenu; }

private:
    SimpleImageButton* addButton(const std::string& actionEventId, int y, const std::string& captionKey,
                                 gcn::ActionListener* listener);

    gcn::Label* mCaption;
    SimpleImageButton* mContinue;
    SimpleImageButton* mMainMenu;
};

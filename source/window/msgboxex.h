#pragma once

#include "window/modalbox.h"

class SimpleImageButton;
class TextBox;

// The incoming message of a mission: one page with an ok button, or two
// pages where next turns to the second page and its accept and decline
// buttons. ok, accept and decline close it with the "close-msg" sound.
class MsgBoxEx : public ModalBox
{
public:
    // listener, when given, hears every button before the box does; an empty
    // nextPageText makes a one-page box.
    MsgBoxEx(gcn::ActionListener* listener, const std::string& nextPageText, const std::string& text);

    // Also what the level sends ("ok") when Escape is pressed.
    void action(const gcn::ActionEvent& actionEvent) override;

    gcn::Label* getCaption() const { return mCaption; }
    TextBox* getTextBox() const { return mText; }
    SimpleImageButton* getOk() const { return mOk; }
    SimpleImageButton* getNext() const { return mNext; }
    SimpleImageButton* getAccept() const { return mAccept; }
    SimpleImageButton* getDecline() const { return mDecline; }

private:
    SimpleImageButton* addButton(const std::string& actionEventId, int x, const std::string& captionKey,
                                 gcn::ActionListener* listener);

    std::string mNextPageText;
    bool mPageTurned = false;
    gcn::Label* mCaption;
    TextBox* mText;
    SimpleImageButton* mOk;
    SimpleImageButton* mNext;
    SimpleImageButton* mAccept;
    SimpleImageButton* mDecline;
};

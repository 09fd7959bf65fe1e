#pragma once

#include "modifier/appearance.h"

#include <string>

class TextBox;

namespace gcn {
class Widget;
}

// The page flip of the two-page incoming message: the text and the next
// button fade out and hide, then the second page's text and the accept and
// decline buttons fade in. It reports nothing.
class NextMessage : public Appearance
{
public:
    // The widgets are borrowed; accept and decline start transparent.
    NextMessage(TextBox* textBox, const std::string& nextText, gcn::Widget* nextButton,
                gcn::Widget* acceptButton, gcn::Widget* declineButton);

    void update(float dt) override;
    void render() override {}
    void apply() override;
    bool isFinished() override;
    void start() override {}
    std::string_view getName() const override { return "nextmessage"; }

    int getPhase() const { return mPhase; }

private:
    static constexpr int kFadingOut = 0;
    static constexpr int kFadingIn = 1;

    TextBox* mTextBox;
    gcn::Widget* mNextButton;
    gcn::Widget* mAcceptButton;
    gcn::Widget* mDeclineButton;
    std::string mNextText;
    int mPhase = kFadingOut;
};

#pragma once

#include <guichan/widgets/textfield.hpp>

#include <limits>

// A one-line input field that takes characters only while its text is
// shorter than mMaxLength (no limit unless a creator sets one); editing and
// caret keys always work, Enter sends the field's action event.
class TextField : public gcn::TextField
{
public:
    TextField();

    void keyPressed(gcn::KeyEvent& keyEvent) override;

    unsigned int mMaxLength = std::numeric_limits<unsigned int>::max();
};

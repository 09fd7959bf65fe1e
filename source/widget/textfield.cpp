/*
 * Turns a key press into an edit, a caret move or an action event, keeping the caret between 0 and
 * the text length so that erase and insert get a valid position.
 */
#include "widget/textfield.h"

#include <guichan/key.hpp>
#include <guichan/keyevent.hpp>

TextField::TextField() = default;

void TextField::keyPressed(gcn::KeyEvent& keyEvent)
{
    const gcn::Key key = keyEvent.getKey();
    const int value = key.getValue();

    if (value == gcn::Key::LEFT && mCaretPosition > 0) {
        --mCaretPosition;
    } else if (value == gcn::Key::RIGHT && mCaretPosition < mText.size()) {
        ++mCaretPosition;
    } else if (value == gcn::Key::DELETE && mCaretPosition < mText.size()) {
        mText.erase(mCaretPosition, 1);
    } else if (value == gcn::Key::BACKSPACE && mCaretPosition > 0) {
        // Removes the character before the caret: in "abc" with the caret at 2, "b" goes and the
        // caret moves to 1.
        mText.erase(mCaretPosition - 1, 1);
        --mCaretPosition;
    } else if (value == gcn::Key::ENTER) {
        distributeActionEvent();
    } else if (value == gcn::Key::HOME) {
        mCaretPosition = 0;
    } else if (value == gcn::Key::END) {
        mCaretPosition = static_cast<unsigned int>(mText.size());
    } else if (key.isCharacter() && value != gcn::Key::TAB) {
        if (mText.size() < mMaxLength) {
            mText.insert(mCaretPosition, 1, static_cast<char>(value));
            ++mCaretPosition;
        }
    }

    // Tab goes on to guichan's focus handling.
    if (value != gcn::Key::TAB)
        keyEvent.consume();
    // An edit or caret move can push the caret out of the visible part, so scrolling is settled
    // last.
    fixScroll();
}

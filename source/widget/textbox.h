#pragma once

#include <guichan/widgets/textbox.hpp>

#include <string>

// Read-only multi-line text wrapped at word boundaries to a width in pixels
// of its font. Creators switch guichan's editable flag off.
class TextBox : public gcn::TextBox
{
public:
    TextBox();

    // Wraps at the given width, widening it to the last word of the text and
    // to any word that does not fit on a line of its own, and sets the
    // result as the box's text. mWrapWidth then holds the widest line.
    void setTextWrapped(const std::string& text, int width);

    // The most room the box may take (0: no limit in that direction); it
    // keeps to it whatever text it is given, so the text is clipped to that
    // area and never runs over what lies below or beside it.
    void setTextArea(int width, int height);

    // Puts the caret on the character under a left press, as guichan does,
    // but on the nearest row and column when the press lies outside the
    // rows: with another button held the box keeps the mouse, so a press
    // may come from anywhere on the screen.
    void mousePressed(gcn::MouseEvent& mouseEvent) override;

    int mWrapWidth;

private:
    void keepToTextArea();

    int mAreaWidth = 0;
    int mAreaHeight = 0;
};

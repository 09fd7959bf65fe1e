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

    int mWrapWidth;
};

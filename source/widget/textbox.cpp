#include "widget/textbox.h"

#include <guichan/font.hpp>
#include <guichan/mouseevent.hpp>

#include <algorithm>
#include <vector>

namespace {

// Pieces between the separators, empty ones included ("a  b" has an empty
// word between the two blanks, "" is one empty piece).
std::vector<std::string> cut(const std::string& text, char separator)
{
    std::vector<std::string> pieces;
    std::string::size_type start = 0;
    for (;;) {
        const auto at = text.find(separator, start);
        if (at == std::string::npos) {
            pieces.push_back(text.substr(start));
            return pieces;
        }
        pieces.push_back(text.substr(start, at - start));
        start = at + 1;
    }
}

}  // namespace

TextBox::TextBox() : mWrapWidth(0)
{
    setFrameSize(0);
    setOpaque(false);
    mWrapWidth = getWidth();
}

void TextBox::setTextWrapped(const std::string& text, int width)
{
    // The parent's logic first, as a container may still be settling the
    // fonts and sizes of its children.
    if (gcn::Widget* parent = getParent())
        parent->logic();

    const gcn::Font* font = getFont();
    mWrapWidth = width;
    const auto lastBlank = text.rfind(' ');
    const std::string lastWord = lastBlank == std::string::npos ? text : text.substr(lastBlank + 1);
    mWrapWidth = std::max(mWrapWidth, font->getWidth(lastWord));

    const int spaceWidth = font->getWidth(" ");
    const std::vector<std::string> sourceLines = cut(text, '\n');
    std::vector<std::vector<std::string>> lineWords;
    std::vector<std::vector<int>> lineWidths;
    for (const std::string& line : sourceLines) {
        lineWords.push_back(cut(line, ' '));
        std::vector<int> widths;
        for (const std::string& word : lineWords.back())
            widths.push_back(font->getWidth(word));
        lineWidths.push_back(std::move(widths));
    }

    std::string wrapped;
    int widest = 0;
    // The widest line actually laid out, every source line's last included.
    int widestShown = 0;
    int lineWidth = 0;
    bool restart = true;
    while (restart) {
        restart = false;
        wrapped.clear();
        widestShown = 0;
        for (std::size_t l = 0; l < lineWords.size(); ++l) {
            lineWidth = 0;
            const auto& words = lineWords[l];
            for (std::size_t w = 0; w < words.size(); ++w) {
                const int wordWidth = lineWidths[l][w];
                if (lineWidth == 0 && wordWidth > mWrapWidth) {
                    mWrapWidth = wordWidth;
                    wrapped += words[w];
                    lineWidth = wordWidth;
                } else if (lineWidth != 0 && lineWidth + spaceWidth + wordWidth <= mWrapWidth) {
                    wrapped += ' ';
                    wrapped += words[w];
                    lineWidth += spaceWidth + wordWidth;
                } else if (w == 0) {
                    wrapped += words[w];
                    lineWidth += wordWidth;
                } else {
                    widest = std::max(widest, lineWidth);
                    if (widest > mWrapWidth) {
                        // A word wider than the box sits on a line of its
                        // own: lay the whole text out again at that width.
                        mWrapWidth = widest;
                        restart = true;
                        break;
                    }
                    widestShown = std::max(widestShown, lineWidth);
                    wrapped += '\n';
                    wrapped += words[w];
                    lineWidth = wordWidth;
                }
            }
            if (restart)
                break;
            widestShown = std::max(widestShown, lineWidth);
            if (l + 1 < lineWords.size())
                wrapped += '\n';
        }
    }
    widest = std::max(widest, lineWidth);
    // Every finished line counts, not only those ended by a break, so the
    // value really is the widest line shown.
    mWrapWidth = std::max(widest, widestShown);
    setText(wrapped);
    keepToTextArea();
}

void TextBox::setTextArea(int width, int height)
{
    mAreaWidth = width;
    mAreaHeight = height;
    keepToTextArea();
}

void TextBox::keepToTextArea()
{
    // guichan draws a child inside its own rectangle only.
    if (mAreaWidth > 0 && getWidth() > mAreaWidth)
        setWidth(mAreaWidth);
    if (mAreaHeight > 0 && getHeight() > mAreaHeight)
        setHeight(mAreaHeight);
}

void TextBox::mousePressed(gcn::MouseEvent& mouseEvent)
{
    // guichan's own handler takes y / font height as the row and bounds it
    // from below by nothing: a press above the box read the row before the
    // first.
    if (mouseEvent.getButton() != gcn::MouseEvent::LEFT || mTextRows.empty())
        return;
    const gcn::Font* font = getFont();
    const int rowHeight = std::max(1, font->getHeight());
    const int lastRow = static_cast<int>(mTextRows.size()) - 1;
    mCaretRow = mouseEvent.getY() < 0 ? 0 : std::min(mouseEvent.getY() / rowHeight, lastRow);
    const std::string& row = mTextRows[static_cast<std::size_t>(mCaretRow)];
    // The fonts take any x: left of the row is its first character.
    mCaretColumn = std::clamp(font->getStringIndexAt(row, mouseEvent.getX()), 0, static_cast<int>(row.size()));
}

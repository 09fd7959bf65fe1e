// The text and scrolling widgets: word wrapping, the caret a press puts in a
// read-only text box wherever it comes from, the length-limited field
// fed by engine key events, and the flat scroll bar's colours.
#include "widget_support.h"

#include "widget/scrollarea.h"
#include "widget/textbox.h"
#include "widget/textfield.h"

#include <guichan/actionevent.hpp>
#include <guichan/actionlistener.hpp>

#include <limits>
#include <set>
#include <string>
#include <utility>

namespace {

using WidgetTextTest = WidgetTest;

TEST_F(WidgetTextTest, TextBoxWrapsAtWordsAndWidensForLongWords)
{
    // The test font: every character 8 wide, so a blank is 8 too.
    struct Case
    {
        const char* what;
        const char* text;
        int width;
        const char* wrapped;
        int wrapWidth;
    };
    const Case cases[] = {
        {"two words fill the width exactly", "aaa bbb ccc", 56, "aaa bbb\nccc", 56},
        {"the last word is wider than the width", "aa bbbbbbbbbb", 40, "aa\nbbbbbbbbbb", 80},
        // "dddddddddd" (80) does not fit 48: the text is wrapped again at 80
        // from its first line, which then takes "cc" too.
        {"a wide inner word rewraps everything", "aa bb cc dddddddddd ee", 48, "aa bb cc\ndddddddddd\nee", 80},
        {"a line that begins with a blank", " aa bb", 100, "\naa bb", 40},
        {"line breaks stay", "aa\n\nbb cc", 100, "aa\n\nbb cc", 40},
        // Every source line counts for the width, not only the last one.
        {"the widest line is not the last", "aaaaaa\nbb", 100, "aaaaaa\nbb", 48},
        {"empty", "", 100, "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TextBox box;
        box.setTextWrapped(c.text, c.width);
        EXPECT_EQ(box.getText(), c.wrapped);
        EXPECT_EQ(box.mWrapWidth, c.wrapWidth);
    }

    TextBox box;
    EXPECT_EQ(box.getFrameSize(), 0u);
    EXPECT_FALSE(box.isOpaque());
    box.setTextWrapped("aaa bbb ccc", 56);
    // guichan sizes the box to its rows.
    EXPECT_EQ(box.getHeight(), 2 * mFont.getHeight());
}

TEST_F(WidgetTextTest, TextBoxPressOutsideItsRowsPutsTheCaretOnTheNearest)
{
    // Rows "aaaa", "bb" and "ccc" (8 wide, 10 high each) from (100, 100): a
    // box keeps the mouse while a button pressed on it is held, so a second
    // button's press may come from anywhere on the screen.
    auto* box = add(new TextBox());
    box->setPosition(100, 100);
    box->setEditable(false);
    const char* const threeRows = "aaaa\nbb\nccc";
    box->setText(threeRows);
    ASSERT_EQ(box->getHeight(), 30);
    struct Case
    {
        const char* what;
        const char* text;
        int held;
        float x;
        float y;
        unsigned row;
        unsigned column;
    };
    const Case cases[] = {
        {"inside", threeRows, HGEK_RBUTTON, 121, 105, 0, 3},
        {"just above", threeRows, HGEK_RBUTTON, 105, 95, 0, 1},
        {"a row's height above and more", threeRows, HGEK_RBUTTON, 121, 60, 0, 3},
        {"at the top of the screen, middle button held", threeRows, HGEK_MBUTTON, 105, 0, 0, 1},
        {"below", threeRows, HGEK_RBUTTON, 105, 300, 2, 1},
        {"left", threeRows, HGEK_RBUTTON, 20, 115, 1, 0},
        {"right", threeRows, HGEK_RBUTTON, 900, 115, 1, 2},
        {"above and left", threeRows, HGEK_RBUTTON, 0, 0, 0, 0},
        {"below and right", threeRows, HGEK_MBUTTON, 1000, 700, 2, 3},
        {"above an empty box", "", HGEK_RBUTTON, 105, 40, 0, 0},
        {"below an empty box", "", HGEK_RBUTTON, 105, 400, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        box->setText(c.text);
        // Off every case's answer but an empty box's only place, so that
        // each press must move it.
        box->setCaretRowColumn(1, 1);
        moveMouse(101, 101);
        pressMouse(101, 101, c.held);
        frame();
        // The held button alone leaves the caret where it was.
        EXPECT_EQ(box->getCaretRow(), c.text[0] ? 1u : 0u);
        moveMouse(c.x, c.y);
        frame();
        pressMouse(c.x, c.y);
        frame();
        // Dragged on with both held, out to the screen's corners.
        moveMouse(0, 0);
        frame();
        moveMouse(1023, 767);
        frame();
        releaseMouse(1023, 767);
        releaseMouse(1023, 767, c.held);
        frame();
        EXPECT_EQ(box->getCaretRow(), c.row);
        EXPECT_EQ(box->getCaretColumn(), c.column);
    }

    // A left press inside, dragged outside, keeps the caret where it was
    // pressed.
    box->setText(threeRows);
    pressMouse(109, 115);
    frame();
    for (const auto& [x, y] : {std::pair{109.0f, 10.0f}, {109.0f, 700.0f}, {5.0f, 115.0f}, {1000.0f, 115.0f}}) {
        moveMouse(x, y);
        frame();
    }
    releaseMouse(1000, 115);
    frame();
    EXPECT_EQ(box->getCaretRow(), 1u);
    EXPECT_EQ(box->getCaretColumn(), 2u);
}

TEST_F(WidgetTextTest, TextFieldStopsAtItsMaximumButKeepsEditing)
{
    auto* field = add(new TextField());
    EXPECT_EQ(field->mMaxLength, std::numeric_limits<unsigned int>::max());
    field->mMaxLength = 12;
    field->setSize(200, 20);
    field->setActionEventId("name");
    widgettest::ActionRecorder actions;
    field->addActionListener(&actions);
    field->requestFocus();

    auto type = [&](const std::string& text) {
        for (char c : text)
            keyDown(HGEK_A + (c - 'a'), c);
        frame();
    };
    type("abcdefghijklm");  // 13 characters
    EXPECT_EQ(field->getText(), "abcdefghijkl");
    EXPECT_EQ(field->getCaretPosition(), 12u);

    keyDown(HGEK_BACKSPACE);
    frame();
    EXPECT_EQ(field->getText(), "abcdefghijk");
    type("z");
    EXPECT_EQ(field->getText(), "abcdefghijkz");

    // Caret keys and Delete work on a full field.
    keyDown(HGEK_HOME);
    keyDown(HGEK_RIGHT);
    keyDown(HGEK_DELETE);
    frame();
    EXPECT_EQ(field->getText(), "acdefghijkz");
    EXPECT_EQ(field->getCaretPosition(), 1u);
    type("b");
    EXPECT_EQ(field->getText(), "abcdefghijkz");
    keyDown(HGEK_END);
    keyDown(HGEK_LEFT);
    keyDown(HGEK_BACKSPACE);
    frame();
    EXPECT_EQ(field->getText(), "abcdefghijz");
    EXPECT_EQ(field->getCaretPosition(), 10u);

    // Keys that cannot act change nothing.
    keyDown(HGEK_HOME);
    keyDown(HGEK_BACKSPACE);
    keyDown(HGEK_LEFT);
    frame();
    EXPECT_EQ(field->getText(), "abcdefghijz");
    EXPECT_EQ(field->getCaretPosition(), 0u);

    EXPECT_TRUE(actions.ids.empty());
    keyDown(HGEK_ENTER);
    frame();
    ASSERT_EQ(actions.ids.size(), 1u);
    EXPECT_EQ(actions.ids[0], "name");
    EXPECT_EQ(field->getText(), "abcdefghijz");
}

TEST_F(WidgetTextTest, ScrollBarIsDrawnInItsOwnColours)
{
    auto* content = keep(new gcn::Container());
    content->setSize(100, 400);
    auto* area = add(new ScrollArea(content));
    area->setDimension(gcn::Rectangle(100, 50, 120, 100));
    area->setFrameSize(0);
    area->setOpaque(false);
    area->setScrollPolicy(gcn::ScrollArea::SHOW_NEVER, gcn::ScrollArea::SHOW_ALWAYS);
    area->mBarColor = gcn::Color(2, 255, 252, 50);
    area->mArrowColor = gcn::Color(0, 227, 224, 255);
    const int bar = static_cast<int>(area->getScrollbarWidth());
    const int left = 100 + 120 - bar;

    auto quadAlphaAt = [&](int x, int y) {
        for (const auto& call : calls()) {
            if (call.kind == hgetest::DrawCall::Quad && call.tex == 0 && call.v[0].x == x && call.v[0].y == y)
                return static_cast<int>(call.v[0].col >> 24);
        }
        return -1;
    };
    auto arrowRows = [&](int x0, int y0) {
        std::set<float> rows;
        for (const auto& call : calls()) {
            // Each row of an arrow is a one-pixel band.
            if (call.kind == hgetest::DrawCall::Quad && call.tex == 0 && call.v[0].col == 0xFF00E3E0u &&
                call.v[0].x >= x0 && call.v[0].x < x0 + bar && call.v[0].y >= y0 && call.v[0].y < y0 + bar &&
                call.v[2].y - call.v[0].y == 1.0f)
                rows.insert(call.v[0].y - static_cast<float>(y0));
        }
        return rows;
    };

    frame();
    // Buttons and marker at the bar's alpha + 100, the bar itself as it is.
    EXPECT_EQ(quadAlphaAt(left, 50), 150);
    EXPECT_EQ(quadAlphaAt(left, 50 + 100 - bar), 150);
    EXPECT_EQ(quadAlphaAt(left, 50 + bar), 50);
    EXPECT_EQ(quadAlphaAt(left, 50 + bar + 1), 150);  // the marker, one pixel in
    // Triangles of bar / 4 rows: up from (h, n + 2), down to (h, h + 1).
    const int h = bar / 2, n = h / 2;
    std::set<float> up, down;
    for (int i = 0; i < n; ++i) {
        up.insert(static_cast<float>(n + 2 + i));
        down.insert(static_cast<float>(h + 1 - i));
    }
    EXPECT_EQ(arrowRows(left, 50), up);
    EXPECT_EQ(arrowRows(left, 50 + 100 - bar), down);

    // A pressed button is drawn at alpha 180.
    moveMouse(static_cast<float>(left + 2), 52);
    pressMouse(static_cast<float>(left + 2), 52);
    frame();
    EXPECT_EQ(quadAlphaAt(left, 50), 180);
    EXPECT_EQ(quadAlphaAt(left, 50 + 100 - bar), 150);
    releaseMouse(static_cast<float>(left + 2), 52);
    frame();
}

}  // namespace

#pragma once

// The message boxes under test: the opening's game folder (opening_support.h)
// with the boxes' pictures and texts, and a screen that shows boxes, hears
// their buttons and deletes them once they have hidden themselves, as the
// level and the briefing do.

#include "opening_support.h"

#include "state/basestate.h"
#include "window/modalbox.h"

#include <guichan/actionevent.hpp>
#include <guichan/widgets/container.hpp>

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>


namespace msgboxtest {

// One-colour pictures (RGBA), so that their quads can be found.
struct Picture
{
    const char* name;
    int width;
    int height;
    std::uint32_t colour;
};
constexpr Picture kMsgBox{"msgbox", 260, 300, 0x30405AFFu};
constexpr Picture kIncoming{"incoming-message", 640, 580, 0x304A30FFu};
constexpr Picture kPause{"window-pause", 372, 200, 0x4A3030FFu};
constexpr Picture kHint{"hint", 200, 150, 0x4A4A30FFu};
constexpr Picture kWindowBig{"window-big", 600, 400, 0x304A4AFFu};
constexpr Picture kAbout{"about", 256, 128, 0x4A304AFFu};

// x, y, width and height, comparable in expectations.
using Box4 = std::array<int, 4>;
Box4 dimensionOf(const gcn::Widget* widget);

// A screen that hosts boxes.
class HostState : public BaseState
{
public:
    HostState();
    ~HostState() override;

    void enter() override {}
    void leave() override {}
    void update(float dt) override {}
    void render() override;
    // The GUI's logic, then the boxes that have hidden themselves are taken
    // out and deleted.
    void logic() override;
    void action(const gcn::ActionEvent& actionEvent) override;
    void keyPressed(gcn::KeyEvent& keyEvent) override;

    template <class Box>
    Box* show(Box* box)
    {
        mTop->add(box);
        mBoxes.push_back(box);
        return box;
    }

    // Action events heard, in order.
    std::vector<std::string> mEvents;
    int mDeletedBoxes = 0;
    // What the screen does with an action event or a key, besides noting it.
    std::function<void(const gcn::ActionEvent&)> mOnAction;
    std::function<void(gcn::KeyEvent&)> mOnKey;

private:
    std::vector<ModalBox*> mBoxes;
};

}  // namespace msgboxtest

class MsgBoxTest : public OpeningTest
{
protected:
    void SetUp() override;

    msgboxtest::HostState* host() { return mHost; }

    // Mouse input through the engine: a move, or a press and a release.
    void moveMouse(float x, float y);
    void clickAt(float x, float y);
    // The centre of a widget on the screen.
    void clickOn(const gcn::Widget* widget);
    void hover(const gcn::Widget* widget);
    void key(int hgeKey, int chr = 0);

    // How often a sound was asked for: no sound is loaded, so each request
    // leaves its warning in the log.
    int soundRequests(const std::string& name) const;
    // The first quad of the last frame drawn with that picture, or null.
    static const hgetest::DrawCall* quadOf(const msgboxtest::Picture& picture);

private:
    msgboxtest::HostState* mHost = nullptr;
};

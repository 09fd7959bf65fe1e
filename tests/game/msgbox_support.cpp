/*
 * Runs message boxes inside a game state of their own and gives the tests hands and eyes: queued
 * mouse and key input, and probes for sounds and drawn pictures. The fixture writes the pictures,
 * loads the resources that go with them and then makes the host the current state. Input helpers
 * only queue events, so nothing reacts until a test runs frames. The host deletes a box once it
 * turns invisible and, when it is destroyed itself, whatever boxes are left.
 */
#include "msgbox_support.h"

#include "gui_input.h"

#include "game.h"
#include "resourcemanager.h"
#include "window/modalbox.h"

#include <guichan/gui.hpp>
#include <guichan/rectangle.hpp>
#include <guichan/widget.hpp>
#include <guichan/widgets/container.hpp>

#include <algorithm>

namespace msgboxtest {

Box4 dimensionOf(const gcn::Widget* widget)
{
    return {widget->getX(), widget->getY(), widget->getWidth(), widget->getHeight()};
}

HostState::HostState()
{
    mGui->addGlobalKeyListener(this);
}

HostState::~HostState()
{
    // The GUI keeps a plain pointer to this listener, so it has to be withdrawn before the host is
    // gone. The boxes likewise leave the container before they are deleted.
    mGui->removeGlobalKeyListener(this);
    for (ModalBox* box : mBoxes) {
        mTop->remove(box);
        delete box;
    }
}

void HostState::render()
{
    mGui->draw();
}

void HostState::logic()
{
    // The GUI's pass comes first, so a box that hides itself in it is deleted in the same frame,
    // but only after the GUI has finished walking its widgets.
    mGui->logic();
    for (auto it = mBoxes.begin(); it != mBoxes.end();) {
        if ((*it)->isVisible()) {
            ++it;
            continue;
        }
        mTop->remove(*it);
        delete *it;
        ++mDeletedBoxes;
        // erase returns the entry after the removed one, so the iterator advances by hand only for
        // boxes that stay.
        it = mBoxes.erase(it);
    }
}

void HostState::action(const gcn::ActionEvent& actionEvent)
{
    // Logged before the test's handler runs, so the handler already finds the event in the list.
    mEvents.push_back(actionEvent.getId());
    if (mOnAction) {
        mOnAction(actionEvent);
    }
}

void HostState::keyPressed(gcn::KeyEvent& keyEvent)
{
    if (mOnKey) {
        mOnKey(keyEvent);
    }
}

}  // namespace msgboxtest

namespace {

const msgboxtest::Picture kPictures[] = {msgboxtest::kMsgBox, msgboxtest::kIncoming,  msgboxtest::kPause,
                                         msgboxtest::kHint,   msgboxtest::kWindowBig, msgboxtest::kAbout};

}  // namespace

void MsgBoxTest::SetUp()
{
    OpeningTest::SetUp();
    for (const msgboxtest::Picture& picture : kPictures) {
        // The pictures must be on disk before the resource file is loaded below.
        folder().writePng(std::string("data\\images\\") + picture.name + ".png", picture.width, picture.height,
                          picture.colour);
    }
    folder().copyFixture("msgbox/boxes-resource.xml", "data\\config\\boxes-resource.xml");
    ResourceManager::instance()->load("data\\config\\boxes-resource.xml");
    mHost = new msgboxtest::HostState();
    Game::instance()->changeState(nullptr, nullptr, mHost);
}

void MsgBoxTest::moveMouse(float x, float y)
{
    hgetest::pushInput(guiinput::mouseEvent(INPUT_MOUSEMOVE, x, y));
}

void MsgBoxTest::clickAt(float x, float y)
{
    hgetest::pushInput(guiinput::mouseEvent(INPUT_MBUTTONDOWN, x, y));
    hgetest::pushInput(guiinput::mouseEvent(INPUT_MBUTTONUP, x, y));
}

void MsgBoxTest::clickOn(const gcn::Widget* widget)
{
    float x = 0.0f;
    float y = 0.0f;
    // The centre is worked out at the time of the call, so a box that is still sliding can move
    // away before the queued click is handled. Tests let it come to rest first.
    guiinput::centreOf(widget, x, y);
    clickAt(x, y);
}

void MsgBoxTest::hover(const gcn::Widget* widget)
{
    float x = 0.0f;
    float y = 0.0f;
    guiinput::centreOf(widget, x, y);
    moveMouse(x, y);
}

void MsgBoxTest::key(int hgeKey, int chr)
{
    hgetest::pushInput(guiinput::keyEvent(INPUT_KEYDOWN, hgeKey, chr));
    hgetest::pushInput(guiinput::keyEvent(INPUT_KEYUP, hgeKey, chr));
}

int MsgBoxTest::soundRequests(const std::string& name) const
{
    // A requested effect that cannot be found leaves this exact warning in the log, so counting
    // the warnings counts the requests, from the start of the log onwards.
    const std::string warning = "WARNING: Can not find effect \"" + name + "\"";
    const auto messages = logMessages();
    return static_cast<int>(std::count(messages.begin(), messages.end(), warning));
}

const hgetest::DrawCall* MsgBoxTest::quadOf(const msgboxtest::Picture& picture)
{
    // The colour is packed with red in the top byte: 0x11223344 is matched by a first pixel of
    // 0x11, 0x22, 0x33, and the lowest byte is not compared. Pictures of equal size must therefore
    // differ in colour to be told apart.
    const std::uint32_t rgba = picture.colour;
    const auto quads = opening::quadsWithImage([&](int width, int height, const std::vector<unsigned char>& pixels) {
        return width == picture.width && height == picture.height && pixels.size() >= 4 &&
               pixels[0] == (rgba >> 24) && pixels[1] == ((rgba >> 16) & 0xFF) && pixels[2] == ((rgba >> 8) & 0xFF);
    });
    // Null means the picture was not drawn, so callers check before they read the quad.
    return quads.empty() ? nullptr : quads.front();
}

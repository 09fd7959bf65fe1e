#include "msgbox_support.h"

#include "game.h"
#include "resourcemanager.h"
#include "window/modalbox.h"

#include <guichan/gui.hpp>
#include <guichan/rectangle.hpp>
#include <guichan/widget.hpp>
#include <guichan/widgets/container.hpp>

#include <algorithm>
#include <map>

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
    mGui->logic();
    for (auto it = mBoxes.begin(); it != mBoxes.end();) {
        if ((*it)->isVisible()) {
            ++it;
            continue;
        }
        mTop->remove(*it);
        delete *it;
        ++mDeletedBoxes;
        it = mBoxes.erase(it);
    }
}

void HostState::action(const gcn::ActionEvent& actionEvent)
{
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
    hgeInputEvent event{};
    event.type = INPUT_MOUSEMOVE;
    event.x = x;
    event.y = y;
    hgetest::pushInput(event);
}

void MsgBoxTest::clickAt(float x, float y)
{
    hgetest::pushInput(opening::mouseDown(x, y));
    hgeInputEvent release = opening::mouseDown(x, y);
    release.type = INPUT_MBUTTONUP;
    hgetest::pushInput(release);
}

namespace {

void centreOf(const gcn::Widget* widget, float& x, float& y)
{
    int absoluteX = 0;
    int absoluteY = 0;
    widget->getAbsolutePosition(absoluteX, absoluteY);
    x = static_cast<float>(absoluteX + widget->getWidth() / 2);
    y = static_cast<float>(absoluteY + widget->getHeight() / 2);
}

}  // namespace

void MsgBoxTest::clickOn(const gcn::Widget* widget)
{
    float x = 0.0f;
    float y = 0.0f;
    centreOf(widget, x, y);
    clickAt(x, y);
}

void MsgBoxTest::hover(const gcn::Widget* widget)
{
    float x = 0.0f;
    float y = 0.0f;
    centreOf(widget, x, y);
    moveMouse(x, y);
}

void MsgBoxTest::key(int hgeKey, int chr)
{
    hgetest::pushInput(opening::keyDown(hgeKey, chr));
    hgeInputEvent release = opening::keyDown(hgeKey, chr);
    release.type = INPUT_KEYUP;
    hgetest::pushInput(release);
}

int MsgBoxTest::soundRequests(const std::string& name) const
{
    const std::string warning = "WARNING: Can not find effect \"" + name + "\"";
    const auto messages = logMessages();
    return static_cast<int>(std::count(messages.begin(), messages.end(), warning));
}

const hgetest::DrawCall* MsgBoxTest::quadOf(const msgboxtest::Picture& picture)
{
    std::map<HTEXTURE, bool> matches;
    for (const hgetest::DrawCall& call : hgetest::drawCalls()) {
        if (call.kind != hgetest::DrawCall::Quad || call.tex == 0) {
            continue;
        }
        auto found = matches.find(call.tex);
        if (found == matches.end()) {
            int width = 0;
            int height = 0;
            std::vector<unsigned char> pixels;
            const std::uint32_t rgba = picture.colour;
            const bool match = hgetest::textureImage(call.tex, width, height, pixels) && width == picture.width &&
                               height == picture.height && pixels.size() >= 4 && pixels[0] == (rgba >> 24) &&
                               pixels[1] == ((rgba >> 16) & 0xFF) && pixels[2] == ((rgba >> 8) & 0xFF);
            found = matches.emplace(call.tex, match).first;
        }
        if (found->second) {
            return &call;
        }
    }
    return nullptr;
}

#pragma once

#include <guichan/actionlistener.hpp>
#include <guichan/keylistener.hpp>

#include <functional>
#include <string>

class HGE;
class HGEInput;

namespace gcn {
class Container;
class Gui;
class MouseListener;
}  // namespace gcn

// A screen of the program. The Game drives only the top state of its stack:
// logic, update and render once per frame, enter when it becomes the top and
// leave just before it is deleted. Each state has its own GUI whose top
// container covers the whole screen.
class BaseState : public gcn::KeyListener, public gcn::ActionListener
{
public:
    BaseState();
    BaseState(const BaseState&) = delete;
    BaseState& operator=(const BaseState&) = delete;
    ~BaseState() override;

    void keyPressed(gcn::KeyEvent& keyEvent) override {}
    void keyReleased(gcn::KeyEvent& keyEvent) override {}
    virtual void enter() = 0;
    virtual void leave() = 0;
    virtual void update(float dt) = 0;
    virtual void render() = 0;
    virtual void logic() = 0;

    // The Game calls it once the state's successor has been asked for: the
    // fade-out still runs the state, but a leaving screen takes no more key
    // or mouse events (a second click must not end a mission twice).
    void beginLeaving();
    // Whether the screen has asked for its successor: what it still hears
    // under the fade-out must not act as if it stayed.
    bool isLeaving() const { return mLeaving; }

    void setPaused() { mPaused = true; }
    void clearPaused() { mPaused = false; }
    bool isPaused() const { return mPaused; }

    void action(const gcn::ActionEvent& actionEvent) override {}

    gcn::Gui* getGui() const { return mGui; }
    gcn::Container* getTop() const { return mTop; }

    std::string mStateName;

protected:
    // The one way a screen asks the Game for the screen after it, with a
    // fade-out and a fade-in of so many seconds (0: the next screen shows at
    // once, as the exit does). A screen leaves once: after its first request
    // a later one (a second click or key in the same frame, a timer or an
    // event under the fade-out, another part of the screen) is dropped
    // before makeNext, which does the leaving's work and makes the
    // successor, runs. Whether this request was the one taken.
    bool leaveFor(float fadeInSeconds, float fadeOutSeconds, const std::function<BaseState*()>& makeNext);

    // A see-through container over the whole screen, in the top container,
    // that tells the listener of the mouse anywhere on it; the caller
    // deletes it.
    gcn::Container* addClickArea(gcn::MouseListener* listener);

    HGE* mHge;
    gcn::Gui* mGui;
    gcn::Container* mTop;
    bool mPaused;

private:
    HGEInput* mInput;
    bool mLeaving = false;
};

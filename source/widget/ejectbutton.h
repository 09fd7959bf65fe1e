#pragma once

#include <guichan/widgets/button.hpp>

#include <string>

class HGE;
class hgeAnimation;

// The main menu's quit button, drawn as a borrowed animation: frame 1 under
// the mouse and frame 0 otherwise until whoever handles its action event
// starts the animation (hgeAnimation::Play); when the started animation
// reaches its last frame the Game's quit flag is set. Drawn at its own x, y.
class EjectButton : public gcn::Button
{
public:
    explicit EjectButton(const std::string& actionEventId);
    EjectButton(const EjectButton&) = delete;
    EjectButton& operator=(const EjectButton&) = delete;
    ~EjectButton() override;

    // Stops and rewinds the animation (forward, once); the button takes the
    // size of one frame.
    void setAnimation(hgeAnimation* animation);
    hgeAnimation* getAnimation() const { return mAnimation; }

    void draw(gcn::Graphics* graphics) override;
    void logic() override;

protected:
    HGE* mHge;
    hgeAnimation* mAnimation = nullptr;
    // Set once the animation has been seen playing: only a started
    // animation may end the program, whatever its frame count.
    bool mStarted = false;
};

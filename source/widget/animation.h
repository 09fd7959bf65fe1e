#pragma once

// Plays an engine animation on a screen, like the main menu's radar. Placed
// by its corner; it has no size of its own and takes no input.

#include <guichan/widget.hpp>

class HGE;
class hgeAnimation;

class Animation : public gcn::Widget
{
public:
    // Starts the animation; it stays the caller's.
    explicit Animation(hgeAnimation* animation);
    Animation(const Animation&) = delete;
    Animation& operator=(const Animation&) = delete;
    ~Animation() override;

    void draw(gcn::Graphics* graphics) override;
    void logic() override;

    hgeAnimation* getAnimation() const { return mAnimation; }

private:
    hgeAnimation* mAnimation;
    HGE* mHge;
};

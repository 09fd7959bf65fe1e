#pragma once

// A picture that scrolls down endlessly inside its box (the galaxy map's
// starry sky): two copies one above the other, and a jump back after one
// height.

#include <guichan/widget.hpp>

class HGE;
class hgeSprite;

class ScrollVert : public gcn::Widget
{
public:
    // As large as the picture, placed at (x, y).
    ScrollVert(hgeSprite* sprite, int x, int y);
    ScrollVert(const ScrollVert&) = delete;
    ScrollVert& operator=(const ScrollVert&) = delete;
    ~ScrollVert() override;

    void draw(gcn::Graphics* graphics) override;
    void logic() override;

    // Pixels per second.
    void setSpeed(float speed) { mSpeed = speed; }
    float getSpeed() const { return mSpeed; }
    float getScrollY() const { return mScrollY; }

private:
    hgeSprite* mUpper;
    hgeSprite* mLower;
    float mScrollY;
    float mSpeed = 0.0f;
    HGE* mHge;
};

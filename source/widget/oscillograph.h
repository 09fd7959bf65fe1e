#pragma once

// A strip that scrolls left endlessly inside its box (the main menu's
// oscilloscope trace): two copies of the picture side by side, the second
// filling in where the first leaves, and a jump back after one width.

#include <guichan/widget.hpp>

class HGE;
class hgeSprite;

class Oscillograph : public gcn::Widget
{
public:
    // As large as the picture.
    explicit Oscillograph(hgeSprite* sprite);
    Oscillograph(const Oscillograph&) = delete;
    Oscillograph& operator=(const Oscillograph&) = delete;
    ~Oscillograph() override;

    // Also starts the strip there.
    void setPosition(int x, int y);

    void draw(gcn::Graphics* graphics) override;
    void logic() override;

    // Pixels per second.
    void setSpeed(float speed) { mSpeed = speed; }
    float getSpeed() const { return mSpeed; }
    float getScrollX() const { return mScrollX; }

private:
    hgeSprite* mFirst;
    hgeSprite* mSecond;
    float mScrollX = 0.0f;
    float mSpeed = 0.0f;
    HGE* mHge;
};

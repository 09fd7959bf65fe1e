#pragma once

// A sprite turning about its centre at a constant speed: the galaxy map's
// radar and the rings of its planets. It has no size of its own and takes
// no input; its position is the centre of the picture.

#include <guichan/widget.hpp>

class HGE;
class hgeSprite;

class RotateWidget : public gcn::Widget
{
public:
    // Puts the sprite's hot spot at its centre; the sprite is shared, so
    // every user of it turns about its centre from now on.
    RotateWidget(hgeSprite* sprite, int x, int y, float degreesPerSecond);
    RotateWidget(const RotateWidget&) = delete;
    RotateWidget& operator=(const RotateWidget&) = delete;
    ~RotateWidget() override;

    void draw(gcn::Graphics* graphics) override;
    void logic() override;

    // The turning sprite at the widget's own x, y plus (dx, dy), for owners
    // that draw it themselves.
    void drawAt(float dx, float dy);

    float getAngle() const { return mAngle; }
    float getSpeed() const { return mSpeed; }
    void setSpeed(float degreesPerSecond) { mSpeed = degreesPerSecond; }
    hgeSprite* getSprite() const { return mSprite; }

protected:
    HGE* mHge;
    float mAngle = 0.0f;
    float mSpeed;
    hgeSprite* mSprite;
};

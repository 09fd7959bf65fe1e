#pragma once

#include "widget/circle.h"

// The turning circle around the next mission's planet on the galaxy map. Its
// radius is the reach of the ship's radar: the planets whose centre lies
// inside are shown and can be chosen. Sized 0 x 0, it takes no input; its
// position is the centre of the circle.
class Radar : public Circle
{
public:
    // Radius: half the height of the sprite's picture.
    Radar(hgeSprite* sprite, float degreesPerSecond);

    // Another circle (another radar fitted); the radius follows.
    void setSprite(hgeSprite* sprite);

    // Strictly inside: a point on the circle is out. The point is taken in
    // the coordinates of the radar's parent.
    bool contains(int x, int y) const;
    // The same with a screen point.
    bool containsAbsolute(int x, int y) const;

    float getRadius() const { return mRadius; }

private:
    bool within(int dx, int dy) const;

    float mRadius = 0.0f;
};

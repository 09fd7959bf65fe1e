/*
 * Tests whether points lie inside a circle whose radius comes from its picture's height. Both
 * public tests reduce the point to an offset from the centre and share one comparison.
 */
#include "brief/radar.h"

#include "hge/hgesprite.h"
#include "widget/picturesize.h"

#include <hge.h>

Radar::Radar(hgeSprite* sprite, float degreesPerSecond)
    : Circle(sprite, 0, 0, degreesPerSecond)
{
    setSize(0, 0);
    mRadius = static_cast<float>(PictureSize::height(mHge, sprite)) / 2.0f;
}

void Radar::setSprite(hgeSprite* sprite)
{
    mSprite = sprite;
    mSprite->SetHotSpot(static_cast<float>(PictureSize::width(mHge, sprite) / 2),
                        static_cast<float>(PictureSize::height(mHge, sprite) / 2));
    mRadius = static_cast<float>(PictureSize::height(mHge, sprite)) / 2.0f;
}

bool Radar::within(int dx, int dy) const
{
    // Squares are compared to spare the root: with radius 100, the offset (60, 80) gives 10000 <
    // 10000, so it is outside.
    return static_cast<float>(dx * dx + dy * dy) < mRadius * mRadius;
}

bool Radar::contains(int x, int y) const
{
    return within(x - getX(), y - getY());
}

bool Radar::containsAbsolute(int x, int y) const
{
    int ax = 0;
    int ay = 0;
    getAbsolutePosition(ax, ay);
    return within(x - ax, y - ay);
}

/*
 * Turns a borrowed sprite: logic adds to mAngle in degrees, and both drawing methods convert it to
 * radians. draw takes its place from the clip area's screen offset, drawAt from the widget's own x
 * and y.
 */
#include "widget/rotatewidget.h"

#include "hge/hgesprite.h"
#include "helper/utilsgeometry.h"
#include "widget/picturesize.h"
#include "widget/parentcliparea.h"

#include <hge.h>

RotateWidget::RotateWidget(hgeSprite* sprite, int x, int y, float degreesPerSecond)
    : mHge(hgeCreate(HGE_VERSION))
    , mSpeed(degreesPerSecond)
    , mSprite(sprite)
{
    setPosition(x, y);
    // The halving is done in integers, so a picture 65 wide gets its hot spot at 32.
    sprite->SetHotSpot(static_cast<float>(PictureSize::width(mHge, sprite) / 2),
                       static_cast<float>(PictureSize::height(mHge, sprite) / 2));
}

RotateWidget::~RotateWidget()
{
    mHge->Release();
}

void RotateWidget::draw(gcn::Graphics* graphics)
{
    // Keeps the parent's clip area in force until RenderEx has returned; the widget's own box is
    // empty.
    const ParentClipArea area(graphics, *this);
    mSprite->RenderEx(static_cast<float>(area.absoluteX()), static_cast<float>(area.absoluteY()),
                      Utils::toRadians(mAngle), 1.0f);
}

void RotateWidget::drawAt(float dx, float dy)
{
    mSprite->RenderEx(static_cast<float>(getX()) + dx, static_cast<float>(getY()) + dy,
                      Utils::toRadians(mAngle), 1.0f);
}

void RotateWidget::logic()
{
    // At 90 degrees per second a frame of 0.1 seconds adds 9 degrees.
    mAngle += mHge->Timer_GetDelta() * mSpeed;
    // Back to 0, not wrapped: the turn restarts a little late every round.
    if (mAngle > 360.0f) {
        mAngle = 0.0f;
    }
}

/*
 * Adds only a constructor that hands its arguments on to RotateWidget.
 */
#include "widget/circle.h"

Circle::Circle(hgeSprite* sprite, int x, int y, float degreesPerSecond)
    : RotateWidget(sprite, x, y, degreesPerSecond)
{
}

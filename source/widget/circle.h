#pragma once

#include "widget/rotatewidget.h"

// A turning ring; the galaxy map's radar derives from it.
class Circle : public RotateWidget
{
public:
    Circle(hgeSprite* sprite, int x, int y, float degreesPerSecond);
};

#include "widget/appearancewindow.h"

void AppearanceWindow::rememberIconRect()
{
    mIconRect.left = static_cast<float>(getX());
    mIconRect.top = static_cast<float>(getY());
    mIconRect.width = static_cast<float>(getWidth());
    mIconRect.height = static_cast<float>(getHeight());
}

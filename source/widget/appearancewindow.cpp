/*
 * Records the small rectangle a window animates from, taken from the position and size it has at
 * that moment.
 */
#include "widget/appearancewindow.h"

#include "widget/widgetfactory.h"

void AppearanceWindow::rememberIconRect()
{
    mIconRect.left = static_cast<float>(getX());
    mIconRect.top = static_cast<float>(getY());
    mIconRect.width = static_cast<float>(getWidth());
    mIconRect.height = static_cast<float>(getHeight());
}

void AppearanceWindow::layOutClosed(const char* id, const pugi::xml_node& element)
{
    setId(id);
    setVisible(false);
    // Must run before rememberIconRect, which would otherwise store the rectangle the window had
    // before its layout.
    WidgetFactory::setupWindow(element, this);
    rememberIconRect();
}

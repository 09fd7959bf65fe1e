#pragma once

#include "widget/imagewindow.h"

namespace pugi {
class xml_node;
}

// The small rectangle a window flies out of when it opens and back into when
// it closes, in its parent's coordinates.
struct IconRect
{
    float left = 0.0f;
    float top = 0.0f;
    float width = 0.0f;
    float height = 0.0f;
};

// An ImageWindow that opens and closes by growing from and shrinking to its
// icon rectangle; its full size is its background picture's size.
class AppearanceWindow : public ImageWindow
{
public:
    AppearanceWindow() = default;
    ~AppearanceWindow() override = default;

    // The window's present dimension becomes its icon rectangle: windows
    // call it right after laying themselves out.
    void rememberIconRect();

    IconRect mIconRect;

protected:
    // A window of the menus starts closed: hidden, laid out from its layout
    // element at its small size (WidgetFactory::setupWindow), which is its
    // icon rectangle.
    void layOutClosed(const char* id, const pugi::xml_node& element);
};

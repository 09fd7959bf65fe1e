#pragma once

#include "widget/imagewindow.h"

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
};

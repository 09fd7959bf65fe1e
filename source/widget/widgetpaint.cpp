/*
 * Draws a sprite at the current clip area's screen offset, and a button caption at an anchor
 * chosen from the button's alignment.
 */
#include "widget/widgetpaint.h"

#include "hge/hgesprite.h"

#include <guichan/font.hpp>
#include <guichan/widgets/button.hpp>

namespace WidgetPaint {

void renderAtOrigin(gcn::Graphics* graphics, hgeSprite* sprite)
{
    if (!sprite)
        return;
    const gcn::ClipRectangle& area = graphics->getCurrentClipArea();
    sprite->Render(static_cast<float>(area.xOffset), static_cast<float>(area.yOffset));
}

// x is the anchor that drawText aligns to, not the text's left edge: a width of 100 gives 4, 50 or
// 96. An unknown alignment leaves x untouched.
bool captionX(gcn::Graphics::Alignment alignment, int width, int& x)
{
    switch (alignment) {
    case gcn::Graphics::LEFT:
        x = 4;
        return true;
    case gcn::Graphics::CENTER:
        x = width / 2;
        return true;
    case gcn::Graphics::RIGHT:
        x = width - 4;
        return true;
    default:
        return false;
    }
}

bool drawButtonCaption(gcn::Graphics* graphics, gcn::Button& button, const gcn::Color& color, bool pressed)
{
    int textX = 0;
    if (!captionX(button.getAlignment(), button.getWidth(), textX))
        return false;
    // A button 30 high with a font 15 high gives 15 - 7 = 8, and 9 while pressed.
    int textY = button.getHeight() / 2 - button.getFont()->getHeight() / 2;

    graphics->setFont(button.getFont());
    graphics->setColor(color);
    if (pressed) {
        ++textX;
        ++textY;
    }
    graphics->drawText(button.getCaption(), textX, textY, button.getAlignment());
    return true;
}

}  // namespace WidgetPaint

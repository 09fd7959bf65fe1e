#pragma once

#include <guichan/graphics.hpp>

namespace gcn {
class Button;
class Color;
}  // namespace gcn

class hgeSprite;

// Drawing steps the picture widgets share. They never throw: a widget that
// meets an alignment guichan does not know reports it as its own error.
namespace WidgetPaint {

// The sprite with its top-left corner at the widget's origin; nothing for a
// null sprite.
void renderAtOrigin(gcn::Graphics* graphics, hgeSprite* sprite);

// Where a caption aligned in a widget of that width starts (4 pixels in from
// a side, or the middle); false for an unknown alignment.
bool captionX(gcn::Graphics::Alignment alignment, int width, int& x);

// A button's caption in the colour, centred vertically and one pixel down
// and right while pressed; false, with nothing drawn, for an unknown
// alignment.
bool drawButtonCaption(gcn::Graphics* graphics, gcn::Button& button, const gcn::Color& color, bool pressed);

}  // namespace WidgetPaint

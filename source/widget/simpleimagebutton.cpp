/*
 * Draws a button as an optional picture with its caption on top, holding one HGE reference from
 * construction to destruction and choosing the caption colour anew on each draw.
 */
#include "widget/simpleimagebutton.h"

#include "widget/widgeterror.h"
#include "widget/widgetpaint.h"

#include <hge.h>

#include <guichan/actionlistener.hpp>
#include <guichan/graphics.hpp>

SimpleImageButton::SimpleImageButton(const std::string& caption, const std::string& actionEventId)
    : SimpleImageButton(caption, actionEventId, nullptr)
{
}

SimpleImageButton::SimpleImageButton(const std::string& caption, const std::string& actionEventId,
                                     gcn::ActionListener* actionListener)
    : mHge(hgeCreate(HGE_VERSION))
{
    setCaption(caption);
    setActionEventId(actionEventId);
    setFrameSize(0);
    if (actionListener)
        addActionListener(actionListener);
}

SimpleImageButton::~SimpleImageButton()
{
    mHge->Release();
}

void SimpleImageButton::draw(gcn::Graphics* graphics)
{
    WidgetPaint::renderAtOrigin(graphics, mSprite);
    drawText(graphics);
}

void SimpleImageButton::drawText(gcn::Graphics* graphics)
{
    gcn::Color color = getForegroundColor();
    // Disabled wins over hover, so a disabled button under the mouse shows mDisabledColor with
    // that colour's own alpha.
    if (!isEnabled()) {
        color = mDisabledColor;
    } else if (mHasMouse) {
        // The hover colour follows the foreground's fade.
        const int alpha = color.a;
        color = mHoverColor;
        color.a = alpha;
    }
    const gcn::Color previous = graphics->getColor();
    // A false return comes before any font or colour is set on graphics, so the throw leaves
    // nothing to restore.
    if (!WidgetPaint::drawButtonCaption(graphics, *this, color, isPressed()))
        throw WIDGET_EXCEPTION("Unknown alignment.", "SimpleImageButton::drawText");
    graphics->setColor(previous);
}

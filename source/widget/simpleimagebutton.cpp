#include "widget/simpleimagebutton.h"

#include "widget/widgeterror.h"

#include <hge.h>

#include "hge/hgesprite.h"

#include <guichan/actionlistener.hpp>
#include <guichan/font.hpp>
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
    if (mSprite) {
        const gcn::ClipRectangle& area = graphics->getCurrentClipArea();
        mSprite->Render(static_cast<float>(area.xOffset), static_cast<float>(area.yOffset));
    }
    drawText(graphics);
}

void SimpleImageButton::drawText(gcn::Graphics* graphics)
{
    int textX = 0;
    switch (getAlignment()) {
    case gcn::Graphics::LEFT:
        textX = 4;
        break;
    case gcn::Graphics::CENTER:
        textX = getWidth() / 2;
        break;
    case gcn::Graphics::RIGHT:
        textX = getWidth() - 4;
        break;
    default:
        throw WIDGET_EXCEPTION("Unknown alignment.", "SimpleImageButton::drawText");
    }
    int textY = getHeight() / 2 - getFont()->getHeight() / 2;

    const gcn::Color previous = graphics->getColor();
    gcn::Color color = getForegroundColor();
    if (!isEnabled()) {
        color = mDisabledColor;
    } else if (mHasMouse) {
        // The hover colour follows the foreground's fade.
        const int alpha = color.a;
        color = mHoverColor;
        color.a = alpha;
    }
    graphics->setFont(getFont());
    graphics->setColor(color);
    if (isPressed()) {
        ++textX;
        ++textY;
    }
    graphics->drawText(getCaption(), textX, textY, getAlignment());
    graphics->setColor(previous);
}

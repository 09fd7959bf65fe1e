/*
 * Reuses the step of the base class but writes to a widget's base colour instead of a sprite. The
 * red, green and blue read at construction go back with each apply, so later changes to them are
 * overwritten.
 */
#include "modifier/alphawidgetmodifier.h"

#include "modifier/modifiernames.h"

#include <guichan/color.hpp>
#include <guichan/widget.hpp>

AlphaWidgetModifier::AlphaWidgetModifier(int direction, gcn::Widget* widget, float speed,
                                         float limitAlpha)
    : AlphaModifier(nullptr, speed, direction, false)
    , mWidget(widget)
    , mLimitAlpha(limitAlpha)
{
    const gcn::Color& colour = widget->getBaseColor();
    mRed = colour.r;
    mGreen = colour.g;
    mBlue = colour.b;
    mBaseAlpha = colour.a;
    // Replaces the 255 or 0 set by the base, so a fade-out starts from the widget's own alpha.
    mAlpha = direction < 0 ? static_cast<float>(mBaseAlpha) : 0.0f;
    apply();
}

bool AlphaWidgetModifier::isShown() const
{
    for (const gcn::Widget* widget = mWidget; widget; widget = widget->getParent()) {
        if (!widget->isVisible()) {
            return false;
        }
    }
    return true;
}

void AlphaWidgetModifier::update(float dt)
{
    if (isShown()) {
        step(dt);
    }
}

void AlphaWidgetModifier::apply()
{
    mWidget->setBaseColor(gcn::Color(mRed, mGreen, mBlue, static_cast<int>(mAlpha)));
}

bool AlphaWidgetModifier::isFinished()
{
    // The limit counts only for fading in; step stops at 255, so a higher limit is not reached.
    const bool done = mDirection >= 0 ? mAlpha >= mLimitAlpha : mAlpha <= 0.0f;
    if (!done) {
        return false;
    }
    reportFade(mTypeName);
    return true;
}

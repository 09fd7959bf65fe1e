#pragma once

#include "modifier/alphamodifier.h"

namespace gcn {
class Widget;
}

// Fades a widget's base colour in (direction >= 0, up to the limit) or out.
// It only progresses while the widget and all its parents are visible.
class AlphaWidgetModifier : public AlphaModifier
{
public:
    AlphaWidgetModifier(int direction, gcn::Widget* widget, float speed, float limitAlpha);

    void update(float dt) override;
    void apply() override;
    bool isFinished() override;
    std::string_view getName() const override { return "alphacontainermodifier"; }

private:
    bool isShown() const;

    gcn::Widget* mWidget;
    float mLimitAlpha;
    int mRed;
    int mGreen;
    int mBlue;
    int mBaseAlpha;
};

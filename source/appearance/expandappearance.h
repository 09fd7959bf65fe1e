#pragma once

#include "appearance/windowflight.h"

// Opens a main-menu window: it is shown and flies from where it is (its
// icon) to just above the centre of the screen while it grows to the size of
// its background picture. Reports onWidgetAppearanceFinished with the
// window's id and "expand".
class ExpandAppearance : public WindowFlight
{
public:
    static constexpr float kSpeed = 2400.0f;
    static constexpr float kWidthRate = 1110.0f;
    static constexpr float kHeightRate = 1415.0f;

    ExpandAppearance(AppearanceWindow* window, AppearanceListener* listener);

    void update(float dt) override;
    void apply() override;
    std::string_view getName() const override { return "expandappearance"; }

    float getTargetX() const { return mTargetX; }
    float getTargetY() const { return mTargetY; }

private:
    float mTargetX = 0.0f;
    float mTargetY = 0.0f;
    float mFullWidth = 0.0f;
    float mFullHeight = 0.0f;
};

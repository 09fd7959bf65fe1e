#pragma once

#include "appearance/windowflight.h"

// Closes a main-menu window: it flies back to its icon rectangle while it
// shrinks, then is hidden there. Reports onWidgetAppearanceFinished with the
// window's id and "minimize". Its creator sets the speed and the shrink
// rates after construction.
class MinimizeAppearance : public WindowFlight
{
public:
    MinimizeAppearance(AppearanceWindow* window, AppearanceListener* listener);

    void update(float dt) override;
    void apply() override;
    std::string_view getName() const override { return "minimizeappearance"; }

    void setSpeed(float speed) { mSpeed = speed; }
    // Pixels per second the width and the height lose.
    void setWidthRate(float rate) { mWidthRate = rate; }
    void setHeightRate(float rate) { mHeightRate = rate; }

private:
    // Until the creator says otherwise, it closes as fast as a window opens.
    float mWidthRate = 1110.0f;
    float mHeightRate = 1415.0f;
};

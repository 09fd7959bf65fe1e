#pragma once

#include "modifier/appearance.h"

#include <vector>

class hgeSprite;

namespace gcn {
class Widget;
}

// The straight downward slide of a message box's picture window while the
// box's widgets fade, shared by the opening and the closing slide. The owner
// runs it once per logic pass (update, apply, isFinished) and deletes it once
// finished; it reports from apply.
class MsgBoxSlide : public Appearance
{
public:
    static constexpr float kSpeed = 1100.0f;

    void update(float dt) override;
    void render() override {}
    bool isFinished() override { return mRemaining <= 1.0f; }
    void start() override {}

    float getRemaining() const { return mRemaining; }
    float getSpeed() const { return mSpeed; }

protected:
    // fadeRate: foreground alpha per second, positive fading in.
    MsgBoxSlide(const std::vector<gcn::Widget*>& widgets, gcn::Widget* window, float fadeRate,
                AppearanceListener* listener);

    // Remembers the window's present position as the slide's own.
    void takeWindowPosition();
    // True the first time it is asked once the slide is finished.
    bool reportDue();

    float mRemaining = 0.0f;
    float mSpeed = kSpeed;
    float mX = 0.0f;
    float mY = 0.0f;
    gcn::Widget* mWindow;

private:
    struct FadedWidget
    {
        gcn::Widget* widget;
        // The picture of an "image" widget, tinted along with its alpha.
        hgeSprite* sprite;
    };

    void fade(float dt);

    std::vector<FadedWidget> mWidgets;
    float mFadeRate;
    // Where this slide last put the window: while it is still there the
    // slide goes on from its exact position, so that truncating to whole
    // pixels every frame does not leave the window short of its end.
    int mPlacedX = 0;
    int mPlacedY = 0;
    bool mReported = false;
};

#pragma once

// The briefing's strip of three tabs side by side slides until the chosen
// tab fills the screen: the map at x 0, the shop at -1024, the ship beyond.

#include "modifier/appearance.h"

#include <string>

namespace gcn {
class Widget;
}

class RightScrollingAppearance : public Appearance
{
public:
    RightScrollingAppearance(int targetOffset, gcn::Widget* strip, AppearanceListener* listener);

    void update(float dt) override;
    void render() override {}
    // Once arrived: the strip is put exactly in place and the listener told
    // which tab shows.
    void apply() override;
    bool isFinished() override;
    void start() override {}

    const std::string& getTabName() const { return mTabName; }

private:
    gcn::Widget* mStrip;
    float mRemaining;
    float mSpeed = 505.0f;
    float mX;
    std::string mTabName;
    float mPrevious = 0.0f;
    float mHeading;
    float mTargetOffset;
    bool mReported = false;
};

#pragma once

// Stand-in: replaced by WeaponsSystem, the bosses' weapons system with its
// vulcans, launchers and phase script. Until then it only descends, can be
// shot apart and tells its link when it goes.

#include "platform/platform.h"

class AppearanceListener;

// An installation of its description file that descends at its speed until
// its top is at y -50 and holds there. "explosion-all" (the action of its
// core part) removes it; its destructor raises "explosion-weapons-system"
// on the link set by setSequenceListener.
class WeaponsSystem : public Platform
{
public:
    static constexpr float kHoldY = -50.0f;

    ~WeaponsSystem() override;

    void update(float dt) override;
    void onAction(const std::string& name) override;
    bool isGone() override { return mExploded; }

    // The final battle's director hears of the destruction (null: nobody).
    void setSequenceListener(AppearanceListener* listener) { mSequenceListener = listener; }
    // The health of the part "vulcan-up", when it has one.
    void setVulcanUpHealth(int health);

private:
    AppearanceListener* mSequenceListener = nullptr;
    bool mExploded = false;
};

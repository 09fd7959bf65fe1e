#pragma once

#include "enemy/part/gunplatform.h"
#include "helper/pathpoint.h"
#include "modifier/appearancelistener.h"

// A mine thrower that turns to random points on the far side of the screen,
// throws one mine at each once it rests and tells its installation so it
// can play its own animation.
class GunTurret4 : public GunPlatform, public AppearanceListener
{
public:
    GunTurret4();

    void update(float dt) override;
    // The red flash only: it never aims at the ship.
    void process() override { processOpaque(); }
    // "select-target" and "fire".
    void onAction(const std::string& name) override;

    // The installation that hears "fire"; not owned.
    void setOwner(AppearanceListener* owner) { mOwner = owner; }
    AppearanceListener* getOwner() const { return mOwner; }
    int getTurnSign() const { return mTurnSign; }
    const PathPoint& getTarget() const { return mTarget; }

private:
    void selectTarget();
    void fireAtTarget();

    int mTurnSign = 1;
    PathPoint mTarget{};
    AppearanceListener* mOwner = nullptr;
};

#pragma once

#include "enemy/part/gunplatform.h"
#include "entity/entityrenderable.h"
#include "modifier/appearancelistener.h"

#include <memory>

class Homing01;
class hgeAnimation;

// The gun of the allied turret: closed until its installation says
// "start-open-trap", then it opens and turns at 220 degrees per second
// toward the heading of a target finder (a homing missile that is never
// drawn and searches enemies and installations as the player's do) and
// fires into the player's own shots, each shot with frames 14 and 15 and
// two muzzle flames.
class GunTurret5 : public GunPlatform, public AppearanceListener, public EntityRenderable
{
public:
    enum State { Closed = 0, Opening = 1, Open = 2 };

    GunTurret5();
    ~GunTurret5() override;

    void update(float dt) override;
    void render() override;
    void process() override;
    void setHotSpot(float x, float y) override;
    HTEXTURE getTexture() override;
    // No timer runs and nothing fires unless it is open and not wholly above
    // the screen; a gun above the screen's top lets its timers run but makes
    // no shot.
    void fire(float dt, WeaponList& shots) override;
    // "start-open-trap": opens; "change-sprite-fire-14" / "-15": the shot's
    // frames and flames.
    void onAction(const std::string& name) override;

    void aimAtTarget();
    void addMuzzleFlame(float dx, float dy);

    int getState() const { return mState; }
    Homing01* getFinder() const { return mFinder.get(); }
    hgeAnimation* getAnimation() const { return mAnimation.get(); }
    int mTurnDirection = 1;

private:
    int mState = Closed;
    std::unique_ptr<hgeAnimation> mAnimation;
    std::unique_ptr<Homing01> mFinder;
};

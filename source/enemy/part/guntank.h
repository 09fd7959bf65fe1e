#pragma once

#include "enemy/part/gunplatform.h"
#include "enemy/shipburn.h"
#include "hge/hgerect.h"
#include "modifier/appearancelistener.h"

#include <memory>

class Entity;
class EntityScalable;

// The tank's turning gun. Besides its weapons it throws a flame jet in a
// fixed cycle: a glow at the muzzle announces it, the long flame stretches
// out along the barrel, burns the ship where it touches the outline, and
// shrinks back. A gun without (plain) weapons never aims or burns.
class GunTank : public GunPlatform, public AppearanceListener, private ShipBurn::Area
{
public:
    GunTank();
    ~GunTank() override;

    void update(float dt) override;
    void render() override;
    void process() override;
    // Keeps its own look.
    void configure(const WeaponDescription& description) override {}
    void onAction(const std::string& name) override;

    // The long flame's damage test from the muzzle.
    void burnShip(float muzzleX, float muzzleY);
    // Back to the state after construction, hidden.
    void reset();

    // The muzzle, 134 px ahead of the gun along its angle.
    PathPoint muzzle() const;
    // A screen point in the flame's band: 50 px wide, 600 px long per unit
    // of the long flame's horizontal scale.
    bool inBand(float x, float y) const;

    EntityScalable* longFlame() const { return mLongFlame.get(); }
    Entity* smallFlame() const { return mSmallFlame.get(); }

private:
    bool contains(float x, float y) const override { return inBand(x, y); }
    void armFirstGlow();

    std::unique_ptr<EntityScalable> mLongFlame;
    std::unique_ptr<Entity> mSmallFlame;
    // Of the last burn test, in the flame's frame.
    hgeRect mBand;
    PathPoint mMuzzle{};
    WeaponTank mCarrier;
};

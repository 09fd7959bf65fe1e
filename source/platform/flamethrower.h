#pragma once

#include "enemy/shipburn.h"
#include "modifier/modifiable.h"
#include "platform/abstractplatform.h"
#include "weapon/weapontank.h"

#include <cstddef>
#include <memory>

class Entity;

// A nozzle (the part "flame-thrower") that swings through 20 degrees while a
// long flame burns from its muzzle; where the flame lies over the ship, the
// ship is hit at most every 0.1 s. "explode" puts the flame out. The swing
// and the hit delay run in its own modifier list.
class FlameThrower : public AbstractPlatform, public Modifiable
{
public:
    FlameThrower();
    ~FlameThrower() override;

    void update(float dt) override;
    void process() override;
    void render() override;
    void onAction(const std::string& name) override;
    // The flame's damage test against the ship.
    void burnShip();

    Entity* getFlame() const { return mFlame.get(); }

private:
    // The muzzle's offset from the installation at the nozzle's angle.
    PathPoint muzzle(const AbstractPart& nozzle) const;
    // The nozzle every frame steers and burns by, looked up again only
    // after a part has left.
    AbstractPart* nozzle();

    std::unique_ptr<Entity> mFlame;
    // Whether the nozzle's swing is on the modifiers.
    bool mSwinging = false;
    AbstractPart* mNozzle = nullptr;
    std::size_t mNozzleFoundAt = static_cast<std::size_t>(-1);
    WeaponTank mCarrier;
    ShipBurn::Band mBand;
};

#pragma once

#include "enemy/part/gunplatform.h"
#include "helper/pathpoint.h"

#include <array>
#include <memory>

class Entity;

// A turning gun whose burst shots leave an engine-like puff at the muzzle
// that fired. It fires whenever some of it is on the screen, shown or not.
class GunTurret11 : public GunPlatform
{
public:
    GunTurret11();
    ~GunTurret11() override;

    void update(float dt) override;
    void render() override;
    // Keeps its own look.
    void configure(const WeaponDescription& description) override {}

    Entity* trail() const { return mTrail1.get(); }

protected:
    // Shared with the sphere gun: allowed and not wholly above the screen.
    bool readyToFire() const override { return mMayFire && mZone != Above; }
    void onBurstBarrel(const Barrel& barrel, std::size_t index) override;
    // For the sphere gun, which has no trails.
    struct NoTrails {};
    explicit GunTurret11(NoTrails);
    void updateTrails(float dt);

private:
    std::unique_ptr<Entity> mTrail1;
    // Drawn and advanced, never fired.
    std::unique_ptr<Entity> mTrail2;
    std::array<PathPoint, 2> mMuzzles{{{5.0f, 77.0f, 0}, {5.0f, 33.0f, 0}}};
};

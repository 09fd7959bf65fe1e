#pragma once

#include "weapon/abstractweapon.h"

#include <memory>

class Entity;

// A gear blade thrown with a decelerating push ("gear-wheel-weapon"); it
// fades out and is gone at the end of the fade, about 1.02 s after the
// throw. Reflected by the ship's shield it comes back as a player shot.
class GearWheelWeapon : public AbstractWeapon
{
public:
    GearWheelWeapon();
    ~GearWheelWeapon() override;

    void init(const ShotRequest* request) override;
    void update(float dt) override;
    void render() override;
    void process() override;
    AbstractWeapon* reflect(float angle) override;
    void onAction(const std::string& id) override;
    void onPullArrived() override;
    std::string_view getClassName() const override { return "GearWheelWeapon"; }

    Entity* getVisual() const { return mVisual.get(); }

private:
    std::unique_ptr<Entity> mVisual;
};

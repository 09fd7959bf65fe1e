#pragma once

#include "entity/entityrenderable.h"
#include "modifier/modifiable.h"
#include "platform/abstractplatform.h"

// The laser radar's own turret. A round shield covers it until the radar
// drops it: while it stands, a shot inside the circle only flashes the
// shield and is spent, and nothing of the turret can be hit. The radar
// carries it, drives its frames and hands it the shots.
class TurretLaserRadar : public AbstractPlatform, public Modifiable, public EntityRenderable
{
public:
    TurretLaserRadar();

    void update(float dt) override;
    void render() override;
    void process() override;
    void hitBy(AbstractWeapon* shot) override;
    bool hitReach(float& left, float& top, float& right, float& bottom) const override;
    void onAction(const std::string& name) override {}

    bool mShielded = true;
};

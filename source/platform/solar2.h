#pragma once

#include "entity/entityrenderable.h"
#include "platform/abstractplatform.h"

// A solar panel that no shot damages: every shot inside its round shield is
// spent and flashes the shield. Its beam animation runs on its own.
class Solar2 : public AbstractPlatform, public EntityRenderable
{
public:
    Solar2();

    void update(float dt) override;
    void render() override;
    void process() override;
    void hitBy(AbstractWeapon* shot) override;
    bool hitReach(float& left, float& top, float& right, float& bottom) const override;
    void onAction(const std::string& name) override;
};

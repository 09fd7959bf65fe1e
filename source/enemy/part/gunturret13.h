#pragma once

#include "enemy/part/gunturret11.h"
#include "modifier/appearancelistener.h"

#include <memory>

class Entity;

// A turning gun that charges a spinning yellow sphere in front of its barrel
// and fires its whole burst when the sphere is full, then charges again.
class GunTurret13 : public GunTurret11, public AppearanceListener
{
public:
    GunTurret13();
    ~GunTurret13() override;

    void update(float dt) override;
    void render() override;
    void process() override;
    void onAction(const std::string& name) override;

    Entity* sphere() const { return mSphere.get(); }

protected:
    void onBurstBarrel(const Barrel&, std::size_t) override {}
    void onBurstCycleDone() override;

private:
    void charge();

    std::unique_ptr<Entity> mSphere;
};

#pragma once

#include "weapon/vulcan01.h"

// The gatling-03 bullet: a second burst where it hits, and a child shot that
// flies on in a random direction from the target that stopped it.
class Gatling03 : public Vulcan01
{
public:
    Gatling03(std::string_view spriteName, float x, float y, float angle);

    void update(float dt) override;
    void render() override;
    void process() override;
    void hit(AbstractEntity* target) override;
    std::string_view getClassName() const override { return "Gatling03"; }

    const ShotParticles& getFlare() const { return mFlare; }

private:
    // One GatlingChild into the pending player shots; it never hits target.
    void spawnChild(AbstractEntity* target);

    ShotParticles mFlare;
};

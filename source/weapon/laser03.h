#pragma once

#include "weapon/laser02.h"

// The laser-03 shot: sprays stronger side shots faster than laser-02 and,
// where it hits, splits into four child beams, two to each side, that never
// hit the target that split it.
class Laser03 : public Laser02
{
public:
    Laser03(float x, float y, float angle);

    void update(float dt) override;
    void render() override;
    void process() override;
    void hit(AbstractEntity* target) override;
    std::string_view getClassName() const override { return "Laser03"; }

    const ShotParticles& getFlare() const { return mFlare; }

protected:
    const Spray& spray() const override;

private:
    // A child beam heading somewhere between low and high degrees.
    void spawnChild(AbstractEntity* target, float low, float high);

    ShotParticles mFlare;
};

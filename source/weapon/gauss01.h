#pragma once

#include "weapon/vulcan01.h"

// The gauss-00 and gauss-01 shot: a bullet whose sprite spins as it flies.
class Gauss01 : public Vulcan01
{
public:
    Gauss01(float x, float y, float angle);

    void update(float dt) override;
    void render() override;
    std::string_view getClassName() const override { return "Gauss01"; }

    // Degrees the sprite is drawn turned by; negative: no spin.
    float mSpin = 0.0f;

protected:
    // Grows the spin angle by rate x dt, back to 0 past a full turn.
    void spin(float rate, float dt);
};

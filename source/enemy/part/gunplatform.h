#pragma once

#include "enemy/part/partsprite.h"

// A sprite gun that turns toward the player ship at a limited speed and,
// when it turns faster than 1 degree per second, aims its barrels with it.
class GunPlatform : public PartSprite
{
public:
    GunPlatform();

    void update(float dt) override;
    void render() override;
    void process() override;
    // Takes the description's sprite.
    void configure(const WeaponDescription& description) override;

    // Every centre barrel of every weapon and burst weapon gets the angle.
    void aimShots(float angle);

    float getRemainingTurn() const { return mRemainingTurn; }

    // Degrees per second.
    float mTurnSpeed = 10.0f;

protected:
    // The turn toward the ship, measured afresh in each logic pass.
    float mRemainingTurn = 0.0f;
};

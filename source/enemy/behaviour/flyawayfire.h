#pragma once

#include "enemy/behaviour/flyaway.h"

// A fly-away that lets its owner shoot once on the way: in the logic pass in
// which the owner first reaches the fire line. It keeps the owner's speed.
class FlyAwayFire : public FlyAway
{
public:
    FlyAwayFire(AbstractEnemy* owner, hgeAnimation* animation, int startFrame, float fireLine);

    void apply() override;
    void start() override;

    float fireLine() const { return mFireLine; }

private:
    float mFireLine;
};

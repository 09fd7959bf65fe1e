#pragma once

#include "weapon/shot2.h"

// The teleporting mine shot (type "turret4"): a particle ball that, 250 to
// 650 px from where it was fired, bursts and leaves a mine behind (one,
// handed to the level through the spawned-enemy list). A ball that hits
// first, or is stopped before, leaves none.
class Shot5 : public Shot2
{
public:
    Shot5(std::string_view particleName, float x, float y, float angle);

    void update(float dt) override;
    void render() override;
    void hit(AbstractEntity* target) override;
    std::string_view getClassName() const override { return "Shot5"; }

    float mTeleportDistance;
    float mStartX;
    float mStartY;

private:
    void releaseMine();

    // A ball releases one mine at most: after the burst its explode flag
    // may be cleared again (a black hole's pull), far from its start.
    bool mReleased = false;
};

#pragma once

#include "enemy/abstractenemy.h"
#include "enemy/behaviour/waypointrecord.h"

// The pyramid ship: drops in from above the screen to a way point, waits,
// folds out its wings and flies off downward, drawn from the animation of
// its state. Its behaviours do the moving; the class builds the queue, runs
// it and draws. Piramid02, Piramid03 and Piramid05 differ only in their
// path, their fire gating and (Piramid03) the black hole; DistractShip
// reuses the body.
class Piramid01 : public AbstractEnemy
{
public:
    Piramid01(float speed, float health);
    ~Piramid01() override;

    void update(float dt) override;
    void render() override;
    void process() override;
    void init(const EnemyDescription& description) override {}
    // One way point, the wings, the flight away.
    void start() override;
    HTEXTURE getTexture() override;

protected:
    // The body without the pyramid's own animations, for the ships built on
    // it.
    struct Bare
    {
    };
    Piramid01(Bare, float speed, float health);

    // The pyramid's animations and the geometry of its flying frame.
    void loadPyramidLooks();
    // A record of a pyramid's path: a whole-pixel x, the wait 1 to 2 s.
    WayPointRecord pathPoint(int x, int y, const char* name);
    int randomInt(int low, int high);
};

/*
 * Reuses the two-point route with a lower limit of 330, and swaps the whole queue for a single
 * behaviour when a black hole takes the ship.
 */
#include "enemy/piramid03.h"

#include "enemy/behaviour/wayblackhole.h"

Piramid03::Piramid03(float speed, float health) : Piramid02(NoStart{}, speed, health)
{
    mKind = 8;
    start();
}

void Piramid03::start()
{
    startPath(330, mStateAnimations.at(3).get());
}

void Piramid03::onBlackHole(float x, float y)
{
    if (!hasBehaviours() || getBehaviourName() == "wayblackhole")
        return;
    // The old path must go first, or it would stay at the front and run before the black hole's.
    clearBehaviours();
    addBehaviour(std::make_unique<WayBlackHole>(this, false, std::vector<WayPointRecord>{WayPointRecord(x, y, 0.0f)}));
}

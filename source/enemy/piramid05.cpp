/*
 * Queues a single falling flight that fires at a random line between 50 and 200.
 */
#include "enemy/piramid05.h"

#include "enemy/behaviour/flyawayfire.h"
#include "hge/hgeanim.h"

Piramid05::Piramid05(float speed, float health) : Piramid01(speed, health)
{
    mKind = 9;
    start();
}

void Piramid05::start()
{
    const float half = mWidth / 2.0f;
    // With the hot spot at its centre, a ship 80 high starts at -80 with its lower edge at -40,
    // out of sight.
    setPosition(static_cast<float>(randomInt(static_cast<int>(half), static_cast<int>(1024.0f - half))), -mHeight);
    const int fireLine = randomInt(50, 200);
    setWeapons("shot-piramid");
    hgeAnimation* wings = mStateAnimations.at(3).get();
    addBehaviour(std::make_unique<FlyAwayFire>(this, wings, wings->GetFrames(), static_cast<float>(fireLine)));
}

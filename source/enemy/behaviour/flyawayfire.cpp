/*
 * Opens fire for a single logic pass by moving the fire line out of reach after its first use.
 */
#include "enemy/behaviour/flyawayfire.h"

#include "enemy/abstractenemy.h"

FlyAwayFire::FlyAwayFire(AbstractEnemy* owner, hgeAnimation* animation, int startFrame, float fireLine)
    : FlyAway(owner, animation, startFrame), mFireLine(fireLine)
{
    // Repeats the work of start, which the first behaviour of a queue never gets.
    owner->setState(4);
    lightTrail();
}

void FlyAwayFire::apply()
{
    FlyAway::apply();
    if (mOwner->mY >= mFireLine) {
        mOwner->mMayShoot = true;
        // Below the screen from now on: once only.
        mFireLine = mOwner->mHeight + 1024.0f;
    } else {
        mOwner->mMayShoot = false;
    }
}

void FlyAwayFire::start()
{
    mOwner->setState(4);
    lightTrail();
}

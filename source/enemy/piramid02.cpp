/*
 * Sends the pyramid through two level way points and then away, with shooting tied to the waits.
 * startPath() holds the shared route, so a derived ship can change the lowest height and the
 * departing animation.
 */
#include "enemy/piramid02.h"

#include "enemy/behaviour/expandwing.h"
#include "enemy/behaviour/flyaway.h"
#include "enemy/behaviour/waypoint.h"
#include "enemy/randomhalf.h"
#include "hge/hgeanim.h"

// Leaves the path unqueued. A virtual call in a constructor does not reach a derived class, so a
// derived ship must call start() itself to get its own route.
Piramid02::Piramid02(NoStart, float speed, float health) : Piramid01(speed, health)
{
    mKind = 7;
}

Piramid02::Piramid02(float speed, float health) : Piramid02(NoStart{}, speed, health)
{
    start();
}

void Piramid02::startPath(int lowest, hgeAnimation* away)
{
    const float half = mWidth / 2.0f;
    const int x1 = randomInt(static_cast<int>(half), static_cast<int>(1024.0f - half));
    const int y = randomInt(static_cast<int>(mHeight / 2.0f), lowest);
    const int x2 = RandomHalf::oppositeX(mHge, x1, half);
    // Both points share one y, so the second lies level with the first.
    addBehaviour(std::make_unique<WayPoint>(this, false, false, std::vector<WayPointRecord>{pathPoint(x1, y, "shot-piramid"), pathPoint(x2, y, "shot-piramid")}));
    addBehaviour(std::make_unique<ExpandWing>(this, mStateAnimations.at(3).get()));
    addBehaviour(std::make_unique<FlyAway>(this, away, away->GetFrames()));
}

void Piramid02::start()
{
    startPath(250, mStateAnimations.at(4).get());
}

void Piramid02::update(float dt)
{
    // While waiting the flag flips each update: the weapons shoot, and
    // their timers run, every other frame.
    mMayShoot = mWaiting && !mMayShoot;
    Piramid01::update(dt);
}

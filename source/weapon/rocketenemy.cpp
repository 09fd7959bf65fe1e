/*
 * Flies as a Simple01, with its trail deciding when it may be removed.
 */
#include "weapon/rocketenemy.h"

#include "hge/hgeparticle.h"
#include "hge/hgerect.h"
#include "weapon/missilelook.h"

RocketEnemy::RocketEnemy(std::string_view animationName, std::string_view trailName, float x, float y,
                         float angle)
{
    placeAt(x, y, angle);
    setLook(animationName, 0.0f, 1.0f, trailName, 5.0f);
    mExplode = true;
}

// Not a pure query: it also stops the trail once that has left the field. Without a trail it never
// reports the missile finished.
bool RocketEnemy::isFinished()
{
    if (!mTrail)
        return false;
    // With no live particles, this one-pixel box at the missile's position is tested instead.
    hgeRect box(mX, mY, mX + 1.0f, mY + 1.0f);
    if (mTrail->GetParticlesAlive() > 0)
        mTrail->GetBoundingBox(&box);
    if (box.x1 < -10.0f || box.x1 > 1050.0f || box.y1 < -10.0f || box.y1 > 800.0f)
        mTrail->Stop();
    // The bound lets a stopped trail (-2) pass but not an endless running one (-1).
    if (!MissileLook::isSpent(*mTrail, -1.9f))
        return false;
    return !mExplosionParticles || MissileLook::isSpent(*mExplosionParticles, 1.0f);
}

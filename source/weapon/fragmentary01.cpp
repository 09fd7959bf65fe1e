/*
 * Sets up a missile with a trail, keeps that trail at its position, and turns the first successful
 * impact into a single burst request.
 */
#include "weapon/fragmentary01.h"

#include "hge/hgeparticle.h"

Fragmentary01::Fragmentary01(float x, float y, float angle)
{
    mKind = kFragmentary;
    placeAt(x, y, angle);
    setLook("weapon-fragmentary-01", 1.0f, 0.0f, "fragmentary-01-trail", 20.0f);
}

void Fragmentary01::process()
{
    if (mTrail)
        mTrail->MoveTo(mX, mY, false);
}

void Fragmentary01::hit(AbstractEntity*)
{
    if (isExploding())
        return;
    // impact runs before mBurst is tested, so a later hit can still start an explosion.
    if (impact("fragmentary-01-explosion") && !mBurst) {
        mBurst = true;
        mBurstRequest = true;
    }
}

/*
 * Sets up the left turn on the X axis: the constructor fires the side thruster at (120, 75) from
 * mX, mY, and followPoint reports (117, 78).
 */
#include "level/turnleftappearance.h"

#include "hge/hgeparticle.h"
#include "resourcemanager.h"

TurnLeftAppearance::TurnLeftAppearance(hgeAnimation* animation, bool continuing)
    : TurnAppearance(animation, continuing, Axis::X, kCreated)
{
    mThruster = ResourceManager::instance()->getParticle("right-side", false, true);
    mThruster->MoveTo(mX + 120.0f, mY + 75.0f);
    mThruster->FireAt(mX + 120.0f, mY + 75.0f);
}

void TurnLeftAppearance::followPoint(float& x, float& y) const
{
    x = mX + 117.0f;
    y = mY + 78.0f;
}

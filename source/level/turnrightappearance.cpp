/*
 * Sets up the right turn on the X axis, either fresh or as the continuation of another turn; the
 * two cases fire the side thruster at slightly different points.
 */
#include "level/turnrightappearance.h"

#include "hge/hgeparticle.h"
#include "resourcemanager.h"

TurnRightAppearance::TurnRightAppearance(hgeAnimation* animation, bool continuing)
    : TurnAppearance(animation, continuing, Axis::X, kTiltingIn)
{
    if (continuing) {
        // The full turn after the small one only keeps off the right edge.
        readPointer(false);
        // A difference taken against mPrevious starts at zero this way.
        mPrevious = mX;
    }
    mThruster = ResourceManager::instance()->getParticle("left-side", false, true);
    if (continuing) {
        mThruster->MoveTo(mX + 31.0f, mY + 74.0f);
        mThruster->FireAt(mX + 31.0f, mY + 74.0f);
    } else {
        mThruster->MoveTo(mX + 33.0f, mY + 74.0f);
        mThruster->FireAt(mX + 35.0f, mY + 75.0f);
    }
}

void TurnRightAppearance::followPoint(float& x, float& y) const
{
    x = mX + 36.0f;
    y = mY + 78.0f;
}

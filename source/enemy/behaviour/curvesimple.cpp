/*
 * Ends without a hover, even with a formation set, and tells the listener on each call that
 * returns true.
 */
#include "enemy/behaviour/curvesimple.h"

#include "modifier/appearancelistener.h"

bool CurveSimple::isFinished()
{
    if (!hasEnded())
        return false;
    if (mListener)
        mListener->onAction(mId);
    return true;
}

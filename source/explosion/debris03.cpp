/*
 * Makes a strip by setting up the flight in the base and then drawing its limit and cutting its
 * rectangle.
 */
#include "explosion/debris03.h"

#include "helper/utilsgeometry.h"

// mAngleRad is computed from mAngle, so mAngle must stay declared first.
Debris03::Debris03(HTEXTURE texture, float x, float y, float distanceMin, float distanceMax, float speed,
                   float angle)
    : Debris02(x, y, speed, angle)
    , mAngle(heading(angle, speed))
    , mAngleRad(Utils::toRadians(mAngle))
{
    const Debris::Engine hge;
    mLimit = hge->Random_Float(distanceMin, distanceMax);
    mSpinSpeed = hge->Random_Float(300.0f, 400.0f);
    cut(texture, 12.0f, 3.0f, hge);
}

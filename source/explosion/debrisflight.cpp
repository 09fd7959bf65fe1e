/*
 * Turns a heading and a signed speed into a stored direction, so flight steps need no
 * trigonometry.
 */
#include "explosion/debrisflight.h"

#include "helper/utilsgeometry.h"

#include <cmath>

float DebrisFlight::heading(float degrees, float speed)
{
    return speed < 0.0f ? Utils::normalizeAngle(degrees + 180.0f) : degrees;
}

void DebrisFlight::setFlight(float degrees, float speed)
{
    const float radians = Utils::toRadians(heading(degrees, speed));
    mCos = std::cos(radians);
    mSin = std::sin(radians);
    // The sign is already in the direction: 30 degrees at -5 becomes 210 degrees at 5.
    mSpeed = std::fabs(speed);
}

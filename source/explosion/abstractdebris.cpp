#include "explosion/abstractdebris.h"

#include "helper/utilsgeometry.h"

#include <cmath>

AbstractDebris::AbstractDebris(float x, float y, float speed) : mStartX(x), mStartY(y)
{
    mX = x;
    mY = y;
    mSpeed = speed;
}

void AbstractDebris::setHeading(float degrees)
{
    mAngle = degrees;
    mAngleRad = Utils::toRadians(degrees);
    mCos = std::cos(mAngleRad);
    mSin = std::sin(mAngleRad);
}

void AbstractDebris::setFlight(float degrees, float speed)
{
    if (speed < 0.0f) {
        speed = -speed;
        degrees = Utils::normalizeAngle(degrees + 180.0f);
    }
    setHeading(degrees);
    mSpeed = speed;
}

void AbstractDebris::flightStep(float v, float dt)
{
    mX += mCos * v * dt;
    mY += mSin * v * dt;
    const float dx = mX - mStartX;
    const float dy = mY - mStartY;
    mTravelled = std::sqrt(dx * dx + dy * dy);
}

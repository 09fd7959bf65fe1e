#include "explosion/abstractdebris.h"

#include <cmath>

AbstractDebris::AbstractDebris(float x, float y, float speed) : mStartX(x), mStartY(y)
{
    mX = x;
    mY = y;
    mSpeed = speed;
}

void AbstractDebris::flightStep(float v, float dt)
{
    mX += std::cos(mAngleRad) * v * dt;
    mY += std::sin(mAngleRad) * v * dt;
    const float dx = mX - mStartX;
    const float dy = mY - mStartY;
    mTravelled = std::sqrt(dx * dx + dy * dy);
}

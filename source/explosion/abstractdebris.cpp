#include "explosion/abstractdebris.h"

#include "helper/utilsgeometry.h"
#include "helper/datanumber.h"
#include "hge/hgesprite.h"
#include "log.h"
#include "resourcemanager.h"

#include <cmath>

AbstractDebris::AbstractDebris(float x, float y, float speed) : mX(x), mY(y), mSpeed(speed), mStartX(x), mStartY(y)
{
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

const hgeParticleSystem& Debris::sharedParticles(std::string_view name)
{
    return *ResourceManager::instance()->getParticle(name, false, true);
}

const hgeSprite& Debris::sharedSprite(std::string_view name)
{
    const hgeSprite* shared = ResourceManager::instance()->getSprite(name, false, false);
    if (!shared)
        // The line a copy of a missing sprite ends with.
        LOG_FATAL("Can't find resource " << DataNumber::key(name));
    return *shared;
}

/*
 * Adds the degree and radian heading to a flight and looks up the shared resources that pieces
 * copy from.
 */
#include "explosion/abstractdebris.h"

#include "helper/utilsgeometry.h"
#include "helper/datanumber.h"
#include "hge/hgesprite.h"
#include "log.h"
#include "resourcemanager.h"

void AbstractDebris::setFlight(float degrees, float speed)
{
    DebrisFlight::setFlight(degrees, speed);
    // Uses the speed as passed in, sign included; mSpeed is already positive by now and would lose
    // the reversal.
    mAngle = heading(degrees, speed);
    mAngleRad = Utils::toRadians(mAngle);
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

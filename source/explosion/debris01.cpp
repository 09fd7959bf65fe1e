/*
 * Flies an emitter to a randomly drawn distance and then lets its trail die out. Update moves the
 * piece, and process passes the new position to the emitter.
 */
#include "explosion/debris01.h"

#include "hge/hgeparticle.h"

Debris01::Debris01(const std::string& particleName, float x, float y, float distanceMin, float distanceMax,
                   float speed, float angle)
    : AbstractDebris(x, y, speed)
    , mParticles(Debris::sharedParticles(particleName))
{
    mName = "debris01";
    setFlight(angle, speed);
    // The temporary engine reference lasts until the end of this statement.
    mLimit = Debris::Engine()->Random_Float(distanceMin, distanceMax);
    mParticles.FireAt(x, y);
}

void Debris01::update(float dt)
{
    mStarted = true;
    mParticles.Update(dt);
    if (!arrived())
        flightStep(mSpeed, dt);
}

void Debris01::render()
{
    mParticles.Render();
}

void Debris01::process()
{
    if (!mStarted)
        return;
    // False leaves live particles where they are, which makes the trail; on arrival, Stop(false)
    // ends emission but lets them live out their time.
    if (!arrived())
        mParticles.MoveTo(mX, mY, false);
    else
        mParticles.Stop(false);
}

bool Debris01::isFinished() const
{
    return mStarted && arrived() && mParticles.GetParticlesAlive() == 0;
}

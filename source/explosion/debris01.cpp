#include "explosion/debris01.h"

#include "hge/hgeparticle.h"
#include "resourcemanager.h"

Debris01::Debris01(const std::string& particleName, float x, float y, float distanceMin, float distanceMax,
                   float speed, float angle)
    : AbstractDebris(x, y, speed)
{
    mName = "debris01";
    setFlight(angle, speed);
    mLimit = Debris::Engine()->Random_Float(distanceMin, distanceMax);
    mParticles.reset(ResourceManager::instance()->getParticle(particleName, true));
    mParticles->FireAt(x, y);
}

Debris01::Debris01(Debris01&&) noexcept = default;
Debris01& Debris01::operator=(Debris01&&) noexcept = default;
Debris01::~Debris01() = default;

void Debris01::update(float dt)
{
    mStarted = true;
    mParticles->Update(dt);
    if (!arrived())
        flightStep(mSpeed, dt);
}

void Debris01::render()
{
    mParticles->Render();
}

void Debris01::process()
{
    if (!mStarted)
        return;
    if (!arrived())
        mParticles->MoveTo(mX, mY, false);
    else
        mParticles->Stop(false);
}

bool Debris01::isFinished() const
{
    return mStarted && arrived() && mParticles->GetParticlesAlive() == 0;
}

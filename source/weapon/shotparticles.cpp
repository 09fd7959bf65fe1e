/*
 * Holds a particle system that is copied from its registered template at the first fireAt. reset
 * has to come first, for without a template fireAt does nothing. Until a copy exists, the stepping
 * and drawing calls do nothing and the getters return the values of a stopped, empty system.
 */
#include "weapon/shotparticles.h"

#include "hge/hgeparticle.h"
#include "resourcemanager.h"

ShotParticles::ShotParticles() = default;

ShotParticles::~ShotParticles() = default;

void ShotParticles::reset(std::string_view name)
{
    mTemplate = ResourceManager::instance()->getParticle(name, false, true);
    // Without this, fireAt would go on firing the copy of the earlier template.
    mSystem.reset();
}

void ShotParticles::fireAt(float x, float y)
{
    if (!mTemplate)
        return;
    // Firing again restarts the same copy.
    if (!mSystem)
        mSystem = std::make_unique<hgeParticleSystem>(*mTemplate);
    mSystem->FireAt(x, y);
}

void ShotParticles::update(float dt)
{
    if (mSystem)
        mSystem->Update(dt);
}

void ShotParticles::render()
{
    if (mSystem)
        mSystem->Render();
}

void ShotParticles::stop()
{
    if (mSystem)
        mSystem->Stop(false);
}

void ShotParticles::moveTo(float x, float y, bool moveParticles)
{
    if (mSystem)
        mSystem->MoveTo(x, y, moveParticles);
}

float ShotParticles::getAge() const
{
    return mSystem ? mSystem->GetAge() : -2.0f;
}

int ShotParticles::getParticlesAlive() const
{
    return mSystem ? mSystem->GetParticlesAlive() : 0;
}

std::size_t ShotParticles::heapBytes() const
{
    // Counts the particle array at full capacity, however few particles are alive.
    return mSystem ? sizeof(hgeParticleSystem) + std::size_t(mSystem->GetCapacity()) * sizeof(hgeParticle) : 0;
}

/*
 * Attaches up to two particle effects to a moving entity. load fills the slots from an engine
 * description, follow moves and advances them and has to run each frame for them to animate, and
 * render draws them. follow, stop and render skip an empty slot, so they do nothing before load or
 * after clear.
 */
#include "enemy/engineflames.h"

#include "enemy/enginedescription.h"
#include "entity/abstractentity.h"
#include "hge/hgeparticle.h"
#include "resourcemanager.h"

EngineFlames::EngineFlames() = default;
EngineFlames::~EngineFlames() = default;

void EngineFlames::load(const std::string& name, const AbstractEntity& owner)
{
    const EngineDescription description = EngineDescription::load(name);
    clear();
    // With a single point the second slot stays as clear left it, and particles(1) returns null.
    const PathPoint* points[2] = {&description.point1, description.hasPoint2 ? &description.point2 : nullptr};
    for (int i = 0; i < 2; ++i) {
        if (!points[i])
            continue;
        Flame& flame = mFlames[i];
        flame.offsetX = points[i]->x;
        flame.offsetY = points[i]->y;
        flame.particles.reset(ResourceManager::instance()->getParticle(description.particle, true, true));
        flame.particles->FireAt(owner.mX + flame.offsetX, owner.mY + flame.offsetY);
    }
}

void EngineFlames::follow(const AbstractEntity& owner, float dt)
{
    for (Flame& flame : mFlames) {
        if (!flame.particles)
            continue;
        // An owner at (500, 300), 140 wide and 100 high, puts a flame with offset (10, 20) at
        // (460, 250).
        flame.particles->MoveTo(owner.mX - owner.mHeight / 2 + flame.offsetX,
                                owner.mY - owner.mWidth / 2 + flame.offsetY, false);
        flame.particles->Update(dt);
    }
}

void EngineFlames::stop()
{
    for (Flame& flame : mFlames) {
        if (flame.particles)
            flame.particles->Stop(false);
    }
}

void EngineFlames::clear()
{
    for (Flame& flame : mFlames) {
        flame.particles.reset();
        flame.offsetX = 0.0f;
        flame.offsetY = 0.0f;
    }
}

void EngineFlames::render()
{
    for (Flame& flame : mFlames) {
        if (flame.particles)
            flame.particles->Render();
    }
}

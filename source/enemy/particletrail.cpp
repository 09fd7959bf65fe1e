/*
 * Builds a particle entity for the caller to own.
 */
#include "enemy/particletrail.h"

#include "entity/entity.h"
#include "hge/hgeparticle.h"
#include "resourcemanager.h"

namespace ParticleTrail {

std::unique_ptr<Entity> make(std::string_view name, float x, float y, bool fire)
{
    auto entity = std::make_unique<Entity>();
    entity->setParticleSystem(ResourceManager::instance()->getParticle(name, true));
    entity->mParticlesFollow = false;
    // The entity is placed even when fire is false; the emitter is then not started here, and that
    // is left to the caller.
    entity->setPosition(x, y);
    if (fire)
        entity->getParticleSystem()->FireAt(x, y);
    return entity;
}

}  // namespace ParticleTrail

/*
 * Builds entities from table rows and puts them into an installation's entity list. The row's kind
 * picks how its resource is loaded, attached and started; name and position are then set alike for
 * every kind. Bulbs skip the table and come from PlatformSteps with a random speed each.
 */
#include "platform/platformdecor.h"

#include "entity/entity.h"
#include "entity/entityrenderable.h"
#include "hge/hgeanim.h"
#include "hge/hgeparticle.h"
#include "modifier/repeatsequencemodifier.h"
#include "platform/platformsteps.h"
#include "resourcemanager.h"

#include <hge.h>

namespace PlatformDecor {

namespace {

constexpr float kSlowestBlink = 400.0f;
constexpr float kFastestBlink = 800.0f;

}  // namespace

Entity* make(const Row& row)
{
    ResourceManager* resources = ResourceManager::instance();
    auto* entity = new Entity();
    switch (row.kind) {
    case Kind::Sprite:
        entity->setSprite(resources->getSprite(row.resource, true, true));
        break;
    case Kind::Animation: {
        hgeAnimation* animation = resources->getAnimation(row.resource, true, true);
        entity->setAnimation(animation);
        // A new animation stands still until it is played.
        animation->Play();
        break;
    }
    case Kind::Particles: {
        hgeParticleSystem* particles = resources->getParticle(row.resource, true, true);
        entity->setParticleSystem(particles);
        entity->mParticlesFollow = row.particlesFollow;
        // A particle system emits nothing until it is fired.
        particles->Fire();
        break;
    }
    }
    entity->mName = row.name;
    entity->setPosition(row.x, row.y);
    return entity;
}

void add(EntityRenderable& entities, std::span<const Row> rows)
{
    for (const Row& row : rows)
        entities.addEntity(make(row));
}

void addBulbs(EntityRenderable& entities, std::span<const PathPoint> points)
{
    // hgeCreate hands out a counted reference to the shared engine, so the Release below must
    // match it.
    HGE* hge = hgeCreate(HGE_VERSION);
    for (const PathPoint& point : points) {
        const float speed = hge->Random_Float(kSlowestBlink, kFastestBlink);
        entities.addEntity(PlatformSteps::makeBlinkingSprite("bulb", point.x, point.y, speed, false));
    }
    hge->Release();
}

}  // namespace PlatformDecor

#include "platform/platformdecor.h"

#include "entity/entity.h"
#include "entity/entityrenderable.h"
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

void add(EntityRenderable& entities, std::span<const Row> rows)
{
    ResourceManager* resources = ResourceManager::instance();
    for (const Row& row : rows) {
        auto* entity = new Entity();
        if (row.kind == Kind::Sprite) {
            entity->setSprite(resources->getSprite(row.resource, true, true));
        } else {
            hgeParticleSystem* particles = resources->getParticle(row.resource, true, true);
            entity->setParticleSystem(particles);
            particles->Fire();
        }
        entity->setPosition(row.x, row.y);
        entities.addEntity(entity);
    }
}

void addBulbs(EntityRenderable& entities, std::span<const PathPoint> points)
{
    ResourceManager* resources = ResourceManager::instance();
    for (const PathPoint& point : points) {
        hgeSprite* bulb = resources->getSprite("bulb", true, true);
        auto* entity = new Entity();
        entity->setSprite(bulb);
        entity->setPosition(point.x, point.y);
        entity->addModifier(PlatformSteps::blink(bulb, entity->mHge->Random_Float(kSlowestBlink, kFastestBlink), false));
        entities.addEntity(entity);
    }
}

}  // namespace PlatformDecor

/*
 * Keeps entities in a list that changes only at fixed points, so that a running pass is not
 * disturbed. New ones wait in mPendingAdds and named ones in mPendingRemovals until
 * processEntities takes both over; updateEntitiesDropping alone shortens the list directly.
 */
#include "entity/entityrenderable.h"

#include "entity/abstractentity.h"
#include "helper/deferredlist.h"

#include <vector>

namespace {

// The returned test keeps only a view of the name, so it must be used up before the caller's
// string goes; here that is within the same call.
auto hasName(std::string_view name)
{
    return [name](const AbstractEntity* entity) { return entity->mName == name; };
}

}  // namespace

EntityRenderable::~EntityRenderable()
{
    // The removal queue is left out because its entities are still in mEntities.
    DeferredList::deleteOwned(mEntities, mPendingAdds);
}

void EntityRenderable::addEntity(AbstractEntity* entity)
{
    if (entity) {
        mPendingAdds.push_back(entity);
    }
}

void EntityRenderable::removeEntityByName(std::string_view name)
{
    DeferredList::queueRemovals(mEntities, mPendingRemovals, hasName(name));
}

void EntityRenderable::processEntities()
{
    // Adds go in before the logic loop, so a new entity gets its first step in this same call.
    if (!mPendingAdds.empty()) {
        DeferredList::commitAdds(mEntities, mPendingAdds);
    }
    if (!mPendingRemovals.empty()) {
        DeferredList::commitRemovals(mEntities, mPendingRemovals);
    }
    // By index: an entity's logic step may queue more entities.
    for (std::size_t i = 0; i < mEntities.size(); ++i) {
        mEntities[i]->process();
    }
}

void EntityRenderable::updateEntities(float dt)
{
    for (AbstractEntity* entity : mEntities) {
        entity->update(dt);
    }
}

void EntityRenderable::renderEntities()
{
    for (AbstractEntity* entity : mEntities) {
        entity->render();
    }
}

void EntityRenderable::forgetAndDelete(AbstractEntity* entity)
{
    // Without this, the next commit would meet a pointer to an entity already deleted.
    std::erase(mPendingRemovals, entity);
    delete entity;
}

AbstractEntity* EntityRenderable::findEntityByName(std::string_view name) const
{
    return DeferredList::findFirst(mEntities, hasName(name));
}

AbstractEntity* EntityRenderable::findPendingByName(std::string_view name) const
{
    return DeferredList::findFirst(mPendingAdds, hasName(name));
}
